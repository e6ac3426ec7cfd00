#!/usr/bin/env python3
"""Writes Umbrith's seven tunes (data/umbrith/Music/MainMenu.abc and Level1.abc to Level6.abc) from
the family's seven shared tunes (data/common/Music/Background1.abc to Background7.abc): the same
pieces, each with its own key, metre, form and groove, re-voiced as Umbrith's town band (trumpet,
horn or glockenspiel leads over a tuba, with glockenspiel, brass or clarinet chords) and moved to
the game's cheerful 120 to 140 beats. The march is the main menu's. Run it after changing the
table below and commit its output.

    python3 tools/umbrithart/make_tunes.py [DATA_DIR]    (default data/umbrith)
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "artkit"))
from abckit import revoice  # noqa: E402

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "../../data/umbrith")
COMMON = os.path.join(HERE, "../../data/common/Music")

# abc2midi programs count from 0: General MIDI 57 (trumpet) is 56, 59 (tuba) is 58.
GLOCKENSPIEL, CLARINET, TRUMPET, TROMBONE, TUBA, HORN, BRASS = 9, 71, 56, 57, 58, 60, 61
STANDARD, ROOM, BRUSH, ORCHESTRA = 0, 8, 40, 48
NAMES = {TRUMPET: "trumpet (General MIDI 57)", GLOCKENSPIEL: "glockenspiel (General MIDI 10)",
         HORN: "French horn (General MIDI 61)", CLARINET: "clarinet (General MIDI 72)"}

# Tune: shared tune it comes from, title, tempo (beats of the shared tune's Q: unit), lead,
# chords, drum kit.
TUNES = {
    "MainMenu": (6, "Quib's Parade", 126, TRUMPET, GLOCKENSPIEL, ORCHESTRA),
    "Level1": (1, "Morning Commute", 136, TRUMPET, GLOCKENSPIEL, STANDARD),
    "Level2": (2, "Market Day", 124, CLARINET, BRASS, BRUSH),
    "Level3": (3, "Bridge Out Waltz", 138, GLOCKENSPIEL, BRASS, ROOM),
    "Level4": (4, "Rush Hour", 140, TRUMPET, BRASS, STANDARD),
    "Level5": (5, "Two Rivers", 120, HORN, GLOCKENSPIEL, BRUSH),
    "Level6": (7, "Carnival Night", 134, CLARINET, GLOCKENSPIEL, ROOM),
}


def main():
    folder = os.path.join(DATA, "Music")
    os.makedirs(folder, exist_ok=True)
    for number, name in enumerate(TUNES, 1):
        with open(os.path.join(COMMON, "Background%d.abc" % TUNES[name][0])) as source:
            text = source.read()
        with open(os.path.join(folder, name + ".abc"), "w") as out:
            _source, title, tempo, lead, chords, kit = TUNES[name]
            out.write(revoice(text, number, "Umbrith: " + title, tempo, {1: lead, 2: TUBA, 3: chords}, kit,
                              NAMES[lead]))


if __name__ == "__main__":
    main()
