#!/usr/bin/python3
"""Makes the clips in assets/Sounds and prints their measurements. Needs python3-numpy and vorbis-tools.

    tools/sounds/make.py [NAME...]

The same source gives the same files. The game's build does not run this: the clips are committed.
"""

import subprocess
import sys
from pathlib import Path

import numpy as np

import effects
import tunes
from synth import RATE, band, decibels, edges, loudness

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "Sounds"
MUSIC_LOUDNESS = -21
EFFECT_WINDOW = 0.2
HIGHEST_PEAK = -3
LOOPED = {*tunes.LOOPS, "Warning"}


def trimmed(sound):
    """Without the end that nobody hears."""
    last = np.flatnonzero(np.abs(sound) > np.abs(sound).max() / 400)[-1]
    return edges(band(sound[:last], low=30), 0.001, 0.015)


def encode(sound, path):
    channels = np.atleast_2d(sound)
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}", "--quality=4",
                    "--serial=1", "-o", path, "-"],
                   input=np.round(channels.T * 32767).astype("<i2").tobytes(), check=True)


def decode(path, channels):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", path], capture_output=True, check=True).stdout
    return np.frombuffer(raw, "<i2").reshape(-1, channels).T / 32768


def make(name, sound, level, window):
    """Writes one clip and measures what a player would hear of it. False if that is faulty."""
    path = FOLDER / f"{name}.ogg"
    encode(sound * 10 ** ((level - loudness(sound, window)) / 20), path)
    heard = decode(path, len(np.atleast_2d(sound)))
    peak = decibels(np.abs(heard).max())
    # A loop's end meets its beginning; anything else meets silence at both ends.
    ends = heard[:, 0] - heard[:, -1] if name in LOOPED else heard[:, (0, -1)]
    step = decibels(np.abs(ends).max())
    good = peak <= HIGHEST_PEAK and step <= -36
    print(f"{name:26} {heard.shape[1] / RATE:6.2f} s  peak {peak:5.1f} dB  {loudness(heard, window):5.1f} LUFS  "
          f"step at the ends {max(step, -96):5.1f} dB{'' if good else '  FAULTY'}")
    return good


def main(wanted):
    results = []
    for name, tune in {**tunes.LOOPS, **tunes.JINGLES}.items():
        if name in wanted or not wanted:
            results.append(make(name, tune(), MUSIC_LOUDNESS, None))
    for name, (level, sound) in effects.all_effects().items():
        if name in wanted or not wanted:
            results.append(make(name, sound if name in LOOPED else trimmed(sound), level, EFFECT_WINDOW))
    return 0 if results and all(results) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
