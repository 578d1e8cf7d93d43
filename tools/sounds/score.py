"""Turns written music into sound.

Every bar has four beats, and bars are divided by "|". A melody gives each bar eight steps: a note such as "F#5", "-"
to hold it or "." to rest. Chords share their bar evenly. A figure is a one-bar pattern that follows the chords, with
any number of steps: a digit is a note of the chord, counted upwards from 0, and "x" is the whole chord. In a drum's
pattern "x" is a stroke and "o" a soft one.
"""

import functools
import re

import numpy as np

from synth import RATE, band, edges, hertz, reverberation, samples, wrap

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "6": (0, 4, 7, 9)}
RING = 3  # Seconds allowed for the last note to die away.


def split_name(name):
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    return LETTERS[letter] + ACCIDENTALS[accidental], rest


def key_of(note):
    semitone, octave = split_name(note)
    return semitone + 12 * (int(octave) + 1)


def pitch_of(note):
    return hertz(key_of(note))


def at_or_above(key, lowest):
    return lowest + (key - lowest) % 12


def bars_of(text):
    return [bar.split() for bar in text.split("|")]


def held_steps(steps):
    """Each step that starts something, as (its index, the step, how many steps it lasts)."""
    for index, step in enumerate(steps):
        if step not in ("-", "."):
            end = index + 1
            while end < len(steps) and steps[end] == "-":
                end += 1
            yield index, step, end - index


@functools.cache
def recorded(instrument, *note):
    return instrument(*note)


class Song:
    """Written section by section: `section` moves on to new bars, and the other methods fill them."""

    def __init__(self, tempo, swing=0.0):
        self.bar_seconds = 240 / tempo
        self.swing = swing
        self.first_bar = 0
        self.chords = []
        self.notes = []
        self.touch = np.random.RandomState(tempo)

    def section(self, chords):
        self.first_bar += len(self.chords)
        self.chords = bars_of(chords)

    def melody(self, instrument, text, gain, pan=0.0, octave=0, room=0.45):
        bars = bars_of(text)
        if len(bars) != len(self.chords) or any(len(bar) != 8 for bar in bars):
            raise ValueError(f"this melody does not fill its section: {text}")
        for index, note, length in held_steps(sum(bars, [])):
            self._play(instrument, key_of(note) + 12 * octave, index / 8, length / 8, gain, pan, room)

    def figure(self, instrument, pattern, lowest, gain, pan=0.0, room=0.35):
        for bar, chords in enumerate(self.chords):
            for index, step, length in held_steps(pattern):
                root, kind = split_name(chords[index * len(chords) // len(pattern)])
                if step == "x":
                    keys = [at_or_above(root + interval, key_of(lowest)) for interval in CHORDS[kind]]
                else:
                    octave, degree = divmod(int(step), 3)
                    keys = [at_or_above(root, key_of(lowest)) + CHORDS[kind][degree] + 12 * octave]
                for key in keys:
                    self._play(instrument, key, bar + index / len(pattern), length / len(pattern),
                               gain / len(keys) ** 0.5, pan, room)

    def drum(self, drum, pattern, gain, pan=0.0, bars=slice(None)):
        for bar in range(len(self.chords))[bars]:
            for index, step, _ in held_steps(pattern):
                force = gain if step == "x" else gain / 2
                self._place(recorded(drum), bar + index / len(pattern), force, pan, 0.12)

    def loop(self):
        length = samples(self._seconds(len(self.chords)))
        return band(wrap(self._mix(), length), low=32)

    def once(self, ring=1.2):
        length = samples(self._seconds(len(self.chords)) + ring)
        return edges(band(self._mix(), low=32)[:, :length], release=ring)

    def _seconds(self, bar):
        beat, within = divmod(4 * (self.first_bar + bar), 1)
        return (beat + np.interp(within, (0, 0.5, 1), (0, 0.5 + self.swing, 1))) * self.bar_seconds / 4

    def _play(self, instrument, key, bar, bars, gain, pan, room):
        held = round(0.94 * (self._seconds(bar + bars) - self._seconds(bar)), 3)
        self._place(recorded(instrument, hertz(key), held), bar, gain, pan, room)

    def _place(self, sound, bar, gain, pan, room):
        # No player strikes two notes alike.
        self.notes.append((samples(self._seconds(bar)), sound, gain * self.touch.uniform(0.88, 1), pan, room))

    def _mix(self):
        length = samples(self._seconds(len(self.chords))) + RING * RATE
        direct, sent = np.zeros((2, length)), np.zeros(length)
        for start, sound, gain, pan, room in self.notes:
            angle = (pan + 1) * np.pi / 4
            direct[:, start:start + len(sound)] += np.outer((np.cos(angle), np.sin(angle)), gain * sound)
            sent[start:start + len(sound)] += gain * room * sound
        return direct + [reverberation(sent, 1.3, seed=side)[:length] for side in (1, 2)]
