"""The band. A pitched instrument takes a pitch in hertz and how long the note is held; a drum takes nothing."""

import numpy as np

from synth import band, decay, edges, glide, harmonics, layer, noise, sine, struck, times, vibrato


def marimba(pitch, held):
    return struck(pitch, min(held, 0.4) + 0.45, [(1, 1, 0.2), (2, 0.08, 0.1), (4, 0.3, 0.045), (9.9, 0.07, 0.012)])


def bell(pitch, held):
    life = min(0.12 + held / 2, 0.5)
    return struck(pitch, 5 * life, [(1, 0.8, life), (2, 0.2, life / 2), (3, 0.1, life / 3), (5.4, 0.08, life / 8)])


def zither(pitch, held):
    """A silk string plucked near the bridge, a little sharp until it settles."""
    seconds = held + 0.25
    t = times(seconds)
    string = harmonics(pitch * (1 + 0.008 * np.exp(-t / 0.02)),
                       lambda n: np.sin(n * 0.7) / n * np.exp(-t * (2 + 1.5 * n)), 14)
    return edges(string, release=0.15)


def flute(pitch, held):
    seconds = held + 0.04
    scoop = 1 - 0.02 * decay(seconds, 0.025)
    tone = harmonics(vibrato(seconds, pitch) * scoop, lambda n: (0.6, 0.16, 0.11, 0.03, 0.015)[n - 1], 5)
    breath = noise(seconds, pitch, 4 * pitch) * (0.025 + 0.12 * decay(seconds, 0.04))
    return edges((tone + breath) * (0.75 + 0.25 * decay(seconds, 0.3)), 0.025, 0.07)


def chip(pitch, held):
    """An arcade cabinet's pulse wave with its corners rounded off."""
    tone = harmonics(vibrato(held, pitch, 0.008), lambda n: np.sin(n * 1.1) / n * 0.85**n, 14)
    return edges(tone * (0.5 + 0.35 * decay(held, 0.1)), 0.004, 0.04)


def brass(pitch, held):
    seconds = held + 0.03
    opening = 0.62 + 0.25 * decay(seconds, 0.18) - 0.4 * decay(seconds, 0.02)
    players = sum(harmonics(vibrato(seconds, pitch * tuning, 0.004), lambda n: opening ** (n - 1) / n, 14) * level
                  for tuning, level in ((1, 0.4), (1.005, 0.17)))
    return edges(players, 0.012, 0.06)


def keys(pitch, held):
    """An electric piano."""
    seconds = held + 0.08
    turn = 2 * np.pi * pitch * times(seconds)
    return edges(np.sin(turn + (0.3 + 1.2 * decay(seconds, 0.15)) * np.sin(turn)) * decay(seconds, 0.7), 0.003, 0.09)


def pad(pitch, held):
    seconds = held + 0.15
    steady = np.full(len(times(seconds)), pitch)
    voices = sum(harmonics(steady * tuning, lambda n: 0.7**n / n, 6) for tuning in (0.996, 1, 1.005))
    return edges(voices / 2, 0.15, 0.25)


def bass(pitch, held):
    """Rich enough in overtones to be heard on a laptop."""
    t = times(held)
    string = harmonics(np.full(len(t), pitch), lambda n: np.exp(-t * (0.5 + 1.6 * n)) / n**1.1, 12)
    return edges(0.7 * string, 0.004, 0.04)


def thump(start, end, seconds):
    """A skin that falls in pitch as it slackens."""
    return edges(sine(end + (start - end) * decay(seconds, seconds / 12)) * decay(seconds, seconds / 4), 0.001)


def hiss(seconds, low, high, attack=0.001, seed=0):
    return edges(noise(seconds, low, high, seed) * decay(seconds, seconds / 5), attack, seconds / 4)


def kick():
    return layer((0, 1, thump(170, 52, 0.26)), (0, 0.15, hiss(0.02, 1000, 4000)))


def taiko():
    return layer((0, 0.8, thump(150, 88, 0.5)), (0, 0.3, thump(260, 150, 0.2)), (0, 0.25, hiss(0.08, 200, 1500)))


def snare():
    return layer((0, 0.55, thump(290, 190, 0.12)), (0, 1.3, hiss(0.2, 1200, 7500)))


def clap():
    return layer(*[(0.009 * hand, 0.9, hiss(0.04, 900, 3500, seed=hand)) for hand in range(3)],
                 (0.024, 1.2, hiss(0.18, 900, 4500)))


def hat():
    return 0.75 * hiss(0.06, 6500, 12000)


def open_hat():
    return 0.45 * hiss(0.25, 6000, 12000)


def shaker():
    return hiss(0.11, 4500, 9500, attack=0.02)


def block(pitch=880):
    return 0.4 * struck(pitch, 0.12, [(1, 1, 0.022), (1.58, 0.4, 0.012), (2.7, 0.25, 0.006)])


def cymbal():
    return 0.5 * hiss(1.8, 4000, 11000)


def gong():
    ratios = (1, 1.51, 2.02, 2.47, 3.11, 3.93, 5.2, 6.8)
    return band(struck(131, 2.6, [(ratio, 0.4 / ratio, 0.6 / ratio**0.3) for ratio in ratios]), low=40)


# The first three resonances of a very small mouth.
VOWELS = {"a": (1050, 1650, 3400), "e": (680, 2500, 3500), "i": (420, 3000, 3800), "o": (650, 1050, 3300),
          "u": (430, 850, 3200)}


def voice(seconds, vowels, *pitches):
    """A food's little cry, sliding through the vowels and the pitches."""
    pitch = glide(seconds, *pitches) * vibrato(seconds, 1, 0.02, 9)
    formants = [glide(seconds, *(VOWELS[vowel][index] for vowel in vowels)) for index in range(3)]

    def level(n):
        peaks = sum(strength / (1 + ((n * pitch - formant) / width) ** 2)
                    for formant, strength, width in zip(formants, (1, 0.6, 0.15), (170, 240, 300)))
        return (peaks + 0.25 / n) / n**0.4

    return edges(harmonics(pitch, level, 10), 0.025, seconds / 2.5)
