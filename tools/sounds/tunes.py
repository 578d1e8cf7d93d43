"""The music. The effects keep to C, D, E, G and A, so every tune is in a key that holds those notes."""

from instruments import (bass, bell, block, brass, chip, clap, cymbal, flute, gong, hat, keys, kick, marimba, open_hat,
                         pad, shaker, snare, taiko, zither)
from score import Song

FIRST_BAR = slice(0, 1)
LAST_BAR = slice(-1, None)
BACKBEAT_BARS = slice(0, -1)


def lantern_stroll():
    """The lobby: an easy swing past the stalls."""
    verse_chords = "F6 | Dm7 | Gm7 | C7 | F6 | Am7 | Bb C7 | F6"
    verse = """A4 C5 . D5 C5 - A4 . | F5 - D5 C5 D5 - - . | Bb4 D5 . F5 D5 - Bb4 A4 | G4 - A4 C5 G4 - - . |
               A4 C5 . D5 F5 - G5 A5 | G5 - E5 C5 E5 - - . | D5 F5 D5 Bb4 C5 - G4 A4 | F4 - - - . . . ."""
    answers = """. . . . . . . . | . . . . . . A5 C6 | . . . . . . . . | . . . . . E6 D6 C6 |
                 . . . . . . . . | . . . . . . A5 G5 | . . . . . . . . | . . A5 C6 D6 F6 - ."""
    bridge_chords = "Bb | C7 | Am7 | Dm7 | Gm7 | Am7 | Bb | C7"
    bridge = """D5 - - F5 - - A5 - | G5 - - E5 - - C5 D5 | E5 - G5 - E5 D5 C5 - | D5 - - - . A4 C5 D5 |
                F5 - - D5 - - Bb4 D5 | E5 - - C5 - - A4 C5 | D5 - F5 - G5 - A5 - | G5 - - - . E5 D5 C5"""
    song = Song(tempo=112, swing=0.11)

    def section(chords):
        song.section(chords)
        song.figure(bass, "0--.2-.2", "E2", 0.5, room=0)
        song.figure(keys, "..x..x-.", "G3", 0.2, -0.3)
        song.drum(kick, "x...x..o", 0.42)
        song.drum(block, "..x...x.", 0.7, 0.35)
        song.drum(shaker, "xoxoxoxo", 0.5, -0.4)
        song.drum(taiko, ".....oox", 0.3, bars=LAST_BAR)

    section(verse_chords)
    song.melody(marimba, verse, 0.45)
    section(verse_chords)
    song.melody(zither, verse, 0.55, 0.1)
    song.melody(bell, answers, 0.17, 0.5)
    section(bridge_chords)
    song.melody(flute, bridge, 0.42)
    song.figure(zither, "01232123", "F3", 0.17, 0.5)
    song.figure(pad, "x", "A3", 0.1)
    section(verse_chords)
    song.melody(flute, verse, 0.3, -0.1)
    song.melody(marimba, verse, 0.2, 0.3, octave=1)
    song.melody(bell, answers, 0.17, 0.5)
    song.drum(clap, "..x...x.", 0.25)
    return song.loop()


def tea_stall():
    """The second menu tune, slower and plucked."""
    verse_chords = "G | Em7 | C6 | D | G | Em7 | Am7 D7 | G"
    verse = """B4 - D5 E5 D5 - B4 A4 | G4 - B4 - E5 - - . | E5 - G5 A5 G5 - E5 D5 | A4 - B4 D5 A4 - - . |
               B4 - D5 E5 G5 - A5 B5 | G5 - E5 D5 E5 - - . | C5 E5 A5 G5 F#5 - D5 A4 | G4 - - - . . . ."""
    bridge = """G5 - - E5 G5 - A5 - | F#5 - - D5 A4 - - . | F#5 - - D5 F#5 - A5 - | G5 - F#5 E5 B4 - - . |
                C5 - E5 - A5 - G5 E5 | D5 - B4 - D5 - F#5 - | E5 - G5 - E5 - C5 - | D5 - - - . C5 B4 A4"""
    song = Song(tempo=104)
    for chords, lead, melody in ((verse_chords, zither, verse),
                                 ("C | D | Bm7 | Em | Am7 | Bm7 | C | D7", flute, bridge)):
        song.section(chords)
        song.melody(lead, melody, 0.5)
        song.figure(bass, "0--02--.", "E2", 0.5, room=0)
        song.figure(marimba, ".2.3.2.4", "E3", 0.15, 0.45)
        song.figure(keys, "x--x--x-", "G3", 0.17, -0.35)
        song.drum(kick, "x..ox...", 0.4)
        song.drum(block, "x..x..x...x..x..", 0.5, 0.3)
        song.drum(shaker, "xoxoxoxo", 0.45, -0.4)
    return song.loop()


RUSH_CHORDS = "C | Am | F | G | C | Am | Dm G | C"
RUSH = """E5 G5 . G5 A5 G5 E5 . | C5 E5 . E5 D5 C5 A4 . | A4 C5 . C5 D5 C5 F5 E5 | D5 - G4 A4 B4 - D5 . |
          E5 G5 . G5 A5 G5 C6 . | A5 G5 E5 . E5 G5 A5 . | F5 E5 D5 A4 B4 D5 G5 D5 | C5 - - . G4 A4 C5 D5"""


def dinner_rush():
    """A game: bouncing, with a drum break to rest the ear."""
    chorus = """A5 - - G5 - - F5 - | G5 - - D5 - - G5 A5 | B5 - G5 - E5 - G5 - | A5 - - - . E5 G5 A5 |
                C6 - - A5 - - F5 A5 | B5 - - G5 - - D5 - | E5 - G5 - A5 - G5 E5 | F5 - E5 D5 G5 - - ."""
    riff = """A4 . A4 C5 . A4 E5 D5 | C5 A4 . G4 A4 - . . | A4 . A4 C5 . A4 F5 E5 | D5 B4 . A4 G4 - . . |
              A4 . A4 C5 . A4 E5 G5 | A5 G5 . E5 A5 - . . | F5 . F5 E5 . D5 C5 A4 | G4 A4 B4 D5 G5 - . ."""
    song = Song(tempo=138)

    def section(chords):
        song.section(chords)
        song.figure(bass, "0-.02-32", "E2", 0.48, room=0)
        song.figure(keys, ".x.x.x.x", "G3", 0.22, -0.35)
        song.drum(kick, "x...x..o", 0.6)
        song.drum(snare, "..x...x.", 0.42, bars=BACKBEAT_BARS)
        song.drum(snare, "....x...o.xox.xx", 0.42, bars=LAST_BAR)
        song.drum(hat, "o.x.o.x.o.x.o.xo", 0.6, 0.35)
        song.drum(cymbal, "x", 0.45, -0.3, FIRST_BAR)

    section(RUSH_CHORDS)
    song.melody(zither, RUSH, 0.42, -0.1)
    song.melody(marimba, RUSH, 0.22, 0.2)
    section(RUSH_CHORDS)
    song.melody(chip, RUSH, 0.42)
    song.figure(marimba, "..2.3..2..2.4.3.", "G3", 0.16, 0.5)
    section("F | G | Em | Am | F | G | Em A7 | Dm G")
    song.melody(flute, chorus, 0.36, 0.1)
    song.melody(brass, chorus, 0.28, -0.15, octave=-1)
    song.figure(zither, "0123" * 4, "G3", 0.13, 0.5)
    song.figure(pad, "xx", "A3", 0.1)
    song.drum(clap, "..x...x.", 0.3)

    song.section("Am | Am | F | G | Am | Am | F | G")
    song.melody(zither, riff, 0.6)
    song.figure(bass, "0--0--0-", "E2", 0.5, room=0)
    song.figure(pad, "x", "A3", 0.13)
    song.drum(taiko, "x..x..x.", 0.42)
    song.drum(block, "..x..o.o..x..x.o", 0.7, 0.4)
    song.drum(shaker, "xoxoxoxo", 0.55, -0.4)
    song.drum(snare, "o.o.o.o.ooooxxxx", 0.4, bars=LAST_BAR)
    return song.loop()


def wok_on_fire():
    """The fever. It is heard for a few seconds at a time, so it starts at full heat."""
    hook_chords = "F | G | Em | Am | F | G | C | C7"
    hook = """A5 A5 . A5 - G5 A5 C6 | B5 - G5 - D5 E5 G5 - | G5 G5 . G5 - E5 G5 B5 | A5 - E5 - C5 D5 E5 G5 |
              A5 A5 . A5 - G5 A5 C6 | D6 - B5 - G5 A5 B5 - | C6 - G5 E5 G5 - C6 - | Bb5 - G5 - E5 - G5 -"""
    chase = """E5 A5 E5 C5 E5 A5 E5 C5 | D5 G5 D5 B4 D5 G5 D5 B4 | C5 F5 C5 A4 C5 F5 A5 F5 | G5 - - E5 - - C5 D5 |
               E5 A5 E5 C5 E5 A5 C6 A5 | B5 G5 D5 G5 B5 G5 D5 G5 | A5 - F5 - A5 - C6 - | D6 - - B5 - - G5 -"""
    song = Song(tempo=168)
    for chords, lead, double, melody in ((hook_chords, chip, brass, hook),
                                         ("Am | G | F | C | Am | G | F | G", zither, marimba, chase),
                                         (hook_chords, brass, chip, hook)):
        song.section(chords)
        song.melody(lead, melody, 0.42, 0.1)
        song.melody(double, melody, 0.24, -0.2, octave=-1)
        song.figure(bass, "03030303", "C2", 0.46, room=0)
        song.figure(brass, "x..x..x.", "G3", 0.24, -0.45)
        song.figure(marimba, "0234" * 4, "G4", 0.08, 0.55)
        song.drum(kick, "xxxx", 0.55)
        song.drum(clap, ".x.x", 0.45)
        song.drum(open_hat, ".x.x.x.x", 0.55, 0.3)
        song.drum(hat, "xo.o" * 4, 0.4, -0.3)
        song.drum(cymbal, "x", 0.55, bars=slice(0, None, 4))
        song.drum(snare, "o.o.o.ooooxoxxxx", 0.4, bars=LAST_BAR)
    return song.loop()


def flourish(tempo, chords, melody, last_chord, last_note, lead, double):
    """A few bars that end on one long chord."""
    song = Song(tempo)
    song.section(chords)
    song.melody(lead, melody, 0.45)
    song.melody(double, melody, 0.2, 0.3)
    song.figure(bass, "0-.02-0-", "E2", 0.5, room=0)
    song.figure(keys, "x-.xx-x-", "G3", 0.22, -0.3)
    song.drum(taiko, "x..ox.o.", 0.35)
    song.drum(shaker, "xoxoxoxo", 0.5, -0.4)
    song.section(last_chord)
    song.melody(lead, f"{last_note} - - - - . . .", 0.45)
    song.figure(bass, "0---....", "E2", 0.55, room=0)
    song.figure(keys, "x---....", "G3", 0.3, -0.3)
    song.figure(bell, "0123456-" + "." * 16, "G4", 0.11, 0.4)
    song.drum(gong, "x", 0.3)
    song.drum(cymbal, "x", 0.35)
    return song.once(ring=0.6)


def opening_time():
    """The title: the game's theme, over before six seconds are."""
    return flourish(138, "C | F G", "E5 G5 . G5 A5 G5 E5 G5 | A5 C6 A5 F5 G5 A5 B5 -", "C", "C6", zither, flute)


def closing_time():
    """The results: the theme winding down, content whatever the score."""
    melody = "E5 G5 . G5 A5 G5 E5 . | A5 - F5 - Ab5 - F5 - | G5 - E5 C5 E5 - A4 - | F5 - E5 D5 B4 - D5 -"
    return flourish(116, "C | F Fm | C Am | Dm7 G7", melody, "C6", "C5", flute, marimba)


LOOPS = {
    "Tavvel_BGM_UI_02": lantern_stroll,
    "Tavvel_BGM_UI": tea_stall,
    "Tavvel_BGM_InGame": dinner_rush,
    "Tavvel_BGM_AmorFever": wok_on_fire,
}
JINGLES = {
    "Tavvel_BGM_Intro": opening_time,
    "Tavvel_BGM_GameOver": closing_time,
}
