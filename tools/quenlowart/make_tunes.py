#!/usr/bin/env python3
"""Writes Quenlow's seven tunes (data/quenlow/Music/Music1.abc to Music7.abc) from the family's
seven shared tunes (data/common/Music/Background1.abc to Background7.abc): the same pieces, each
with its own key, metre, form and groove, re-voiced in Quenlow's neon sound (synth brass and saw
lead over an electric bass, synth pads and electronic kits) and moved to the game's 128 to 140
beats. The menu plays Music6. Run it after changing the table below and commit its output.

    python3 tools/quenlowart/make_tunes.py [DATA_DIR]    (default data/quenlow)
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "artkit"))
from abckit import revoiced_write  # noqa: E402

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "../../data/quenlow")

# abc2midi programs count from 0: General MIDI 82 (saw lead) is 81, 63 (synth brass 1) is 62.
SAW, BRASS, BRASS2 = 81, 62, 63
ELECTRIC_BASS = 33
POLYSYNTH, NEW_AGE_PAD, WARM_PAD = 90, 88, 89
STANDARD, POWER, ELECTRONIC, TR808 = 0, 16, 24, 25
NAMES = {SAW: "saw lead (General MIDI 82)", BRASS: "synth brass (General MIDI 63)",
         BRASS2: "synth brass 2 (General MIDI 64)"}

# Tune: title, tempo (beats of the shared tune's Q: unit), lead, chords, drum kit.
TUNES = {
    1: ("Neon Hop", 136, SAW, POLYSYNTH, ELECTRONIC),
    2: ("Violet Drift", 130, BRASS, NEW_AGE_PAD, TR808),
    3: ("Glass Waltz", 138, SAW, POLYSYNTH, POWER),
    4: ("Pulse Runner", 140, BRASS2, NEW_AGE_PAD, POWER),
    5: ("Starlight Lounge", 128, BRASS, WARM_PAD, TR808),
    6: ("Quenlow March", 132, BRASS, BRASS2, ELECTRONIC),
    7: ("Block Party Shuffle", 134, SAW, POLYSYNTH, STANDARD),
}


def main():
    for n, (title, tempo, lead, chords, kit) in TUNES.items():
        revoiced_write(os.path.join(DATA, "Music"), "Music%d" % n, n, n, "Quenlow %d: %s" % (n, title), tempo,
                       {1: lead, 2: ELECTRIC_BASS, 3: chords}, kit, NAMES[lead])


if __name__ == "__main__":
    main()
