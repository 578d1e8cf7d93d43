"""The effects. Those heard most often are the shortest and the softest."""

import numpy as np

from instruments import bell, block, brass, chip, cymbal, flute, gong, hiss, marimba, snare, taiko, thump, voice, zither
from score import pitch_of
from synth import contour, decay, edges, glide, harmonics, in_room, layer, samples, sine, wind, wrap

# Loudness in LUFS over a clip's loudest fifth of a second. Five throws or catches come at once, and add up.
SOFT = -23
PLAIN = -19
BOLD = -15


def run(instrument, notes, gap, last=None):
    """Notes one after another; the last may be held."""
    notes = notes.split()
    lengths = [gap] * (len(notes) - 1) + [last or gap]
    return layer(*[(index * gap, 1, instrument(pitch_of(note), held))
                   for index, (note, held) in enumerate(zip(notes, lengths))])


def chord(instrument, notes, held):
    return layer(*[(0, 0.6, instrument(pitch_of(note), held)) for note in notes.split()])


def bloop(seconds, *pitches):
    return edges(harmonics(glide(seconds, *pitches), lambda n: 1 / n**3, 3) * decay(seconds, seconds / 2), 0.003)


def whoosh(seconds, *centres, seed=0):
    return edges(wind(glide(seconds, *centres), seed=seed), seconds * 0.35, seconds * 0.6)


def button():
    return layer((0, 1, bloop(0.07, 520, 784, 784)), (0, 0.7, block(1568)))


def throw(pitch):
    return layer((0, 1, whoosh(0.22, pitch * 2, pitch * 5, seed=pitch)), (0, 0.3, bloop(0.14, pitch, pitch * 2)))


def catch(note):
    pitch = pitch_of(note)
    return layer((0, 0.8, bloop(0.05, 260, 700)), (0, 0.45, hiss(0.05, 1200, 5000)),
                 (0.012, 0.7, bell(pitch, 0)[:samples(0.3)] * contour(0.3, 1, 0.5, 0)))


def miss(pitch):
    return layer((0, 1, bloop(0.2, pitch, pitch * 0.9, pitch * 0.6)), (0, 0.8, block(pitch * 1.3)))


def arrive(pitch):
    """The stick knocks home and quivers."""
    quiver = 1 + 0.05 * sine(glide(0.34, 30, 20))
    twang = edges(harmonics(pitch * quiver, lambda n: decay(0.34, 0.13 / n**0.5) / n, 7))
    return layer((0, 0.7, thump(320, 130, 0.12)), (0, 1, block(pitch * 3)), (0.01, 0.5, twang))


def swallow(pitch):
    return layer((0, 0.8, bloop(0.09, pitch * 1.5, pitch * 0.6)), (0.07, 1, bloop(0.13, pitch * 0.7, pitch * 2)),
                 (0, 0.35, whoosh(0.16, 2200, 700)))


def land(pitch):
    return layer((0, 1, thump(pitch * 2, pitch, 0.12)), (0, 0.3, hiss(0.05, 600, 2500)))


def blast(seed):
    debris = [(0.2 + 0.09 * piece, 0.4 / (piece + 1), block(500 + 170 * ((piece * 3 + seed) % 5)))
              for piece in range(5)]
    body = layer((0, 1, thump(210, 45 + 6 * seed, 0.8)), (0, 1.3, hiss(1.0, 70, 700, seed=seed)),
                 (0, 0.7, hiss(0.35, 500, 3500, seed=seed)))
    return in_room(layer((0, 1, np.tanh(2 * body)), *debris))


def perfect():
    return in_room(layer((0, 0.7, run(zither, "C5 E5 G5", 0.07)), (0.21, 0.7, chord(brass, "E4 G4 C5 E5", 0.35)),
                         (0.21, 0.35, run(bell, "C6 E6 G6 C7", 0.06, 0.2))))


def fever_start():
    """Rises for the second that passes before the fever's music."""
    return in_room(layer((0, 0.8, gong()[:samples(1.2)] * contour(1.2, 1, 1, 0)), (0, 0.5, taiko()),
                         (0.1, 0.8, run(chip, "C4 D4 E4 G4 A4 C5 D5 E5 G5 A5 C6 D6", 0.07)),
                         (0, 0.6, edges(wind(glide(1, 600, 5000), 900), 0.8, 0.08))))


def recharge():
    notes = "C5 E5 G5 D5 G5 A5 E5 A5 C6 G5 C6 E6"
    return in_room(layer((0, 0.6, run(marimba, notes, 0.055)), (0.66, 0.5, bell(pitch_of("G6"), 0.1))))


def warning():
    """A heartbeat with two pips: urgent without being a siren. It loops."""
    beat = layer((0, 0.6, thump(150, 75, 0.2)), (0.2, 0.45, thump(140, 70, 0.2)),
                 (0, 0.6, chip(pitch_of("A5"), 0.11)), (0.2, 0.6, chip(pitch_of("E5"), 0.13)))
    return wrap(beat, samples(60 / 69))


def box_shake():
    knocks = (330, 420, 300, 450, 350, 480)
    return layer(*[(0.07 * index, 1, layer((0, 1, block(pitch)), (0, 0.15, hiss(0.06, 2500, 7000, seed=index))))
                   for index, pitch in enumerate(knocks)])


def box_burst():
    return in_room(layer((0, 1, bloop(0.08, 180, 720)), (0, 0.6, hiss(0.25, 600, 6000)), (0, 0.6, taiko()),
                         (0.06, 0.35, run(bell, "G5 C6 E6 G6 A6 C7", 0.045, 0.15))))


def box_drawing():
    roll = [(0.05 * stroke, 0.1 + 0.014 * stroke, snare()) for stroke in range(20)]
    return in_room(layer(*roll, (1, 0.6, cymbal()), (1, 0.7, chord(brass, "C4 G4 C5 E5", 0.45))))


def card_turn():
    return layer((0, 1, whoosh(0.11, 1500, 4200)), (0.08, 0.6, block(1320)))


def card_rare():
    return in_room(layer((0, 0.6, run(zither, "C5 D5 E5 G5 A5 C6", 0.04)), (0.24, 0.6, chord(bell, "C6 E6 G6", 0.3))))


def coin():
    return layer((0, 0.7, bloop(0.05, 1568, 1568)), (0.045, 1, bell(2093, 0)[:samples(0.25)] * contour(0.25, 1, 0)))


def upgrade():
    return in_room(layer((0, 0.8, run(chip, "G4 C5 E5 G5 A5 C6", 0.075, 0.3)), (0, 0.4, whoosh(0.45, 700, 4000)),
                         (0.375, 0.6, chord(bell, "C5 G5 E6", 0.25))))


def skill():
    shimmer = glide(0.35, 330, 1320) * (1 + 0.08 * sine(glide(0.35, 18, 32)))
    return in_room(layer((0, 0.6, edges(sine(shimmer), 0.04, 0.15)), (0, 0.7, whoosh(0.35, 900, 4500)),
                         (0.25, 0.4, bell(pitch_of("A6"), 0))))


def win():
    return in_room(layer((0, 1, run(brass, "G4 C5 E5 G5", 0.11, 0.2)), (0.6, 1, run(brass, "A5 B5 C6", 0.12, 0.7)),
                         (0, 0.4, taiko()), (0.84, 0.4, taiko()), (0.84, 0.45, cymbal()),
                         (0.84, 0.7, chord(brass, "C4 G4 E5", 0.7))))


def lose():
    return in_room(layer((0, 1, run(flute, "E5 D5 C5 A4", 0.24, 0.7)), (0.72, 0.6, chord(marimba, "A3 C4 E4", 0.4))))


def numbered(prefix, level, sounds):
    return {f"{prefix}_{number:02}": (level, sound) for number, sound in enumerate(sounds, 1)}


def all_effects():
    """Each clip's name, with its loudness and its sound."""
    cheers = (voice(0.26, "iaaei", 520, 720, 660), voice(0.28, "uiii", 520, 700, 900),
              voice(0.28, "uaaou", 480, 760, 560), voice(0.22, "ieei", 660, 800, 740),
              layer((0, 1, voice(0.11, "ia", 560, 620)), (0.11, 1, voice(0.19, "uu", 860, 900, 760))))
    return {
        **numbered("Throw_Stuff_01", SOFT - 2, map(throw, (262, 330, 392))),
        **numbered("Hit_Arrow_Perfect_01", PLAIN - 2, map(catch, ("G5", "A5", "C6", "E6"))),
        **numbered("Hit_Failed_01", SOFT + 1, map(miss, (294, 330, 392, 440))),
        **numbered("Arrive_Arrow_01", PLAIN, map(arrive, (196, 220))),
        **numbered("Voice_cheer", SOFT, cheers),
        **numbered("Fever_Gulf_In", SOFT + 2, map(swallow, (330, 392, 440, 523))),
        **numbered("Food_Land", SOFT, map(land, (196, 262))),
        **numbered("Bomb_Blast", BOLD, map(blast, (1, 2))),
        "UI_Button": (SOFT, button()),
        "UI_Popup_Perfect": (BOLD, perfect()),
        "Fever_Start": (BOLD, fever_start()),
        "Energy_Recharge": (PLAIN + 2, recharge()),
        "Warning": (PLAIN, warning()),
        "Count_Tick": (PLAIN, layer((0, 1, chip(pitch_of("G5"), 0.13)), (0, 0.8, block()))),
        "Count_Start": (BOLD, in_room(layer((0, 1, chord(chip, "C5 G5 C6", 0.45)), (0, 0.6, taiko())))),
        "Box_Shake": (PLAIN - 2, box_shake()),
        "Box_Burst": (BOLD, box_burst()),
        "Box_Drawing": (BOLD, box_drawing()),
        "Card_Turn": (SOFT, card_turn()),
        "Card_Rare": (BOLD, card_rare()),
        "Coin_Collect": (SOFT, coin()),
        "Item_Upgrade": (BOLD, upgrade()),
        "Skill_Use": (PLAIN + 2, skill()),
        "Match_Found": (PLAIN + 2, in_room(run(bell, "G5 C6 G6", 0.1, 0.15))),
        "Match_Win": (BOLD, win()),
        "Match_Lose": (PLAIN + 2, lose()),
    }
