#!/usr/bin/env python3
"""Writes Umbrith's seven tunes: the main menu's own march (data/umbrith/Music/MainMenu.abc), a
melody written out below over a chord per bar for trumpet, tuba, glockenspiel and an orchestra
kit; and the six level tunes (Level1.abc to Level6.abc) from six of the family's shared tunes
(data/common/Music/Background1.abc to Background7.abc): the same pieces, each with its own key,
metre, form and groove, re-voiced as Umbrith's town band (trumpet, horn, clarinet or glockenspiel
leads over a tuba, with glockenspiel or brass chords) and moved to the game's cheerful 120 to 140
beats. Run it after changing the tables below and commit its output.

    python3 tools/umbrithart/make_tunes.py [DATA_DIR]    (default data/umbrith)
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "artkit"))
from abckit import BandTune, band_drums, revoiced_write, tune_write  # noqa: E402

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "../../data/umbrith")

# abc2midi programs count from 0: General MIDI 57 (trumpet) is 56, 59 (tuba) is 58.
GLOCKENSPIEL, CLARINET, TRUMPET, TROMBONE, TUBA, HORN, BRASS = 9, 71, 56, 57, 58, 60, 61
STANDARD, ROOM, BRUSH, ORCHESTRA = 0, 8, 40, 48
NAMES = {TRUMPET: "trumpet (General MIDI 57)", GLOCKENSPIEL: "glockenspiel (General MIDI 10)",
         HORN: "French horn (General MIDI 61)", CLARINET: "clarinet (General MIDI 72)"}

# The band's drum styles and the march's own.
DRUMS = band_drums({
    "4/4": {
        "march": "[=C,,^F,,] =D,,/ =D,,/ [=C,,^F,,] =D,, [=C,,^F,,] =D,,/ =D,,/ [=C,,=D,,] ^F,,",
        "cadence": "=D,,/ =D,,/ =D,, =D,,/ =D,,/ =D,, =D,, =D,, =D,,/ =D,,/ =D,,",
    },
})


def octave_down(bar):
    """A melody bar written an octave lower (the trumpet's warm middle register)."""
    def lower(m):
        acc, letter, marks = m.groups()
        if letter.islower():
            return acc + (letter + marks[1:] if marks.startswith("'") else letter.upper() + marks)
        return acc + letter + marks + ","
    return re.sub(r"([=_^]*)([A-Ga-g])([,']*)", lower, bar)


class LowMarch(BandTune):
    """The main menu's march: trumpet over a tuba, glockenspiel on the off-beats, its melody
    written an octave lower than the bars below."""

    def __init__(self):
        super().__init__("Umbrith", 1, "Quib's Parade", "F major, 4/4 march at 126: drum cadence, first strain, "
                         "first strain varied, second strain in D minor, trio, first strain up high, tag",
                         "F", "4/4", "1/4=126", 8, TRUMPET, GLOCKENSPIEL, ORCHESTRA, 80, TUBA, DRUMS,
                         (104, 100, 58))

    def section(self, name, chords, melody, bass, drums, own):
        super().section(name, chords, octave_down(melody), bass, drums, own)


def march():
    t = LowMarch()
    t.section("drum cadence", "F C", "z8 | z4 c2 c2", "hold", "cadence", "hold")
    t.section("first strain", "F F C C F Bb C F",
              "f2 a2 c'3 a | f2 c2 A4 | g2 e2 c3 e | g2 a2 g4 | a2 c'2 f'3 c' | d'2 B2 f3 d | e2 g2 c'2 e'2 | "
              "f4 z2 c2", "polka", "march", "pah")
    t.section("first strain varied", "F F C C Dm Bb C F",
              "c'2 a2 f3 a | c'2 f'2 a'4 | g'2 e'2 c'3 e' | d'2 e'2 g'4 | f'2 d'2 a3 d' | f'2 d'2 B3 d' | "
              "c'2 e'2 g2 e2 | f6 z2", "polka", "hats", "pah")
    t.section("second strain", "Dm Dm Gm Gm C C F C",
              "a3 a f2 d2 | a2 d'2 f'4 | g3 g B2 d2 | g2 B2 d'4 | e3 e c2 e2 | g2 c'2 e'4 | f'2 c'2 a2 f2 | "
              "g2 e2 c2 z2", "walk", "march", "pah")
    t.section("trio", "Bb Bb F F Bb Gm C C",
              "d4 f4 | B4 d4 | c4 a4 | f6 z2 | d'4 b4 | d'3 c' B2 G2 | c4 e4 | g4 z4", "half", "ride", "hold")
    t.section("first strain up high", "F F C C F Bb C F",
              "c'2 f'2 a'3 f' | c'2 a2 f4 | e'2 g'2 e'3 c' | d'2 e'2 g'4 | a'2 f'2 c'3 f' | b2 f'2 d'3 b | "
              "c'2 e'2 g'2 e'2 | f'4 c'4", "polka", "march", "pah")
    t.section("tag", "F C", "a2 c'2 f'2 c'2 | g2 e2 c2 G2", "walk", "hats", "pah")
    return t


# Tune: shared tune it comes from, title, tempo (beats of the shared tune's Q: unit), lead,
# chords, drum kit.
TUNES = {
    "Level1": (1, "Morning Commute", 136, TRUMPET, GLOCKENSPIEL, STANDARD),
    "Level2": (2, "Market Day", 124, CLARINET, BRASS, BRUSH),
    "Level3": (3, "Bridge Out Waltz", 138, GLOCKENSPIEL, BRASS, ROOM),
    "Level4": (4, "Rush Hour", 140, TRUMPET, BRASS, STANDARD),
    "Level5": (5, "Two Rivers", 120, HORN, GLOCKENSPIEL, BRUSH),
    "Level6": (7, "Carnival Night", 134, CLARINET, GLOCKENSPIEL, ROOM),
}


def main():
    folder = os.path.join(DATA, "Music")
    tune_write(folder, "MainMenu", march())
    for number, (name, (source, title, tempo, lead, chords, kit)) in enumerate(TUNES.items(), 2):
        revoiced_write(folder, name, source, number, "Umbrith: " + title, tempo, {1: lead, 2: TUBA, 3: chords}, kit,
                       NAMES[lead])


if __name__ == "__main__":
    main()
