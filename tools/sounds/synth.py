"""The raw material: oscillators, envelopes, filters, a room and a loudness meter. A sound is an array of samples."""

import numpy as np

RATE = 44100
# Partials above this are left out, which keeps every tone free of aliasing and of glare.
BRIGHTEST = 12000


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def hertz(key):
    """The pitch of a piano key, with the A above middle C at 69."""
    return 440 * 2 ** ((key - 69) / 12)


def contour(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def glide(seconds, *pitches):
    """Like `contour`, but even to the ear."""
    return np.exp(contour(seconds, *np.log(pitches)))


def vibrato(seconds, pitch, depth=0.006, speed=5.5):
    t = times(seconds)
    return pitch * (1 + depth * np.minimum(t / 0.3, 1) * np.sin(2 * np.pi * speed * t))


def phase(pitches):
    return 2 * np.pi * np.cumsum(pitches) / RATE


def sine(pitches):
    return np.sin(phase(pitches))


def harmonics(pitches, level, count=24):
    """A tone whose n-th harmonic has the strength level(n), a number or one per sample."""
    turn = phase(pitches)
    count = max(1, min(count, int(BRIGHTEST / pitches.max())))
    return sum(level(n) * np.sin(n * turn) for n in range(1, count + 1))


def struck(pitch, seconds, partials):
    """Something hit once. Each partial is its ratio to the pitch, its strength and the time in which it dies."""
    t = times(seconds)
    return edges(sum(level * np.exp(-t / life) * np.sin(2 * np.pi * pitch * ratio * t)
                     for ratio, level, life in partials if pitch * ratio < BRIGHTEST))


def decay(seconds, life):
    return np.exp(-times(seconds) / life)


def edges(sound, attack=0.002, release=0.02):
    """Fades both ends, so that neither clicks."""
    t = np.arange(sound.shape[-1]) / RATE
    ramp = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def band(sound, low=None, high=None):
    """Keeps what lies between two frequencies. The sound is taken as a circle, so a loop stays a loop."""
    frequency = np.fft.rfftfreq(sound.shape[-1], 1 / RATE) + 1e-6
    gain = np.ones_like(frequency)
    if low:
        gain /= np.sqrt(1 + (low / frequency) ** 6)
    if high:
        gain /= np.sqrt(1 + (frequency / high) ** 6)
    return np.fft.irfft(np.fft.rfft(sound) * gain, sound.shape[-1])


def noise(seconds, low=None, high=None, seed=0):
    # RandomState's numbers are the same in every version of numpy.
    hiss = band(np.random.RandomState(seed).standard_normal(samples(seconds)), low, high)
    return hiss / (3 * hiss.std())


def wind(centres, width=500, seed=0):
    """A band of noise whose centre moves."""
    return noise(len(centres) / RATE, high=width, seed=seed) * sine(centres)


def layer(*parts):
    """Mixes (start in seconds, gain, sound) parts."""
    out = np.zeros(max(samples(start) + len(sound) for start, _, sound in parts))
    for start, gain, sound in parts:
        out[samples(start):samples(start) + len(sound)] += gain * sound
    return out


def wrap(sound, length):
    """Lays whatever rings on past the end over the beginning: the way to a seamless loop."""
    padding = [(0, 0)] * (sound.ndim - 1) + [(0, -sound.shape[-1] % length)]
    return np.pad(sound, padding).reshape(*sound.shape[:-1], -1, length).sum(axis=-2)


def reverberation(sound, seconds, seed=0):
    """What a room sends back of a sound, as loud as the sound and `seconds` longer."""
    room = edges(noise(seconds, 350, 5000, seed) * decay(seconds, seconds / 6), attack=0.025)
    room /= np.sqrt(np.sum(room**2))
    length = len(sound) + len(room)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(room, size))[:length] / 2


def in_room(sound, amount=0.25, seconds=0.5):
    return layer((0, 1, sound), (0, amount, reverberation(sound, seconds)))


def decibels(ratio):
    return 20 * np.log10(max(ratio, 1e-9))


def loudness(sound, window=None):
    """In LUFS as ITU-R BS.1770 weighs it, ungated: of the whole, or of the loudest `window` seconds.
    A single channel counts twice, since both speakers play it."""
    channels = np.atleast_2d(sound)
    channels = np.pad(channels, [(0, 0), (0, samples(window or 0))])
    z = np.exp(2j * np.pi * np.fft.rfftfreq(channels.shape[1], 1 / RATE) / 48000)
    head = np.polyval([1.53512486, -2.69169619, 1.19839281], z) / np.polyval([1, -1.69065929, 0.73248077], z)
    low_cut = np.polyval([1, -2, 1], z) / np.polyval([1, -1.99004745, 0.99007225], z)
    power = 2 * np.mean(np.fft.irfft(np.fft.rfft(channels) * head * low_cut, channels.shape[1]) ** 2, axis=0)
    if window is None:
        return 10 * np.log10(power.mean()) - 0.691
    running, span = np.concatenate([[0], np.cumsum(power)]), samples(window)
    return 10 * np.log10(np.max(running[span:] - running[:-span]) / span) - 0.691
