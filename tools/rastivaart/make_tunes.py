#!/usr/bin/env python3
"""Writes Rastiva's six tunes as ABC (data/rastiva/Music/Music1-6.abc): the five level tunes, one
for each "LevelType", and the main menu's Music6. Each is a melody written out below over a chord
per bar, from which the bass and the chord voice are made in each section's own pattern, with a
drum part of a pattern per section, a fill in each section's last bar and a crash after it
(artkit's abckit). Light sunset music at 120 to 134 beats: vibraphone and whistle lead in turn
over an acoustic bass. Run it after changing the tables and commit its output; a melody note that
clashes with the bass or the chord stops it, naming the tune and the bar.

    python3 tools/rastivaart/make_tunes.py [MUSIC_DIR]    (default data/rastiva/Music)
"""
import functools
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/rastiva/Music")

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
from abckit import BandTune, write_tunes  # noqa: E402

# abc2midi programs count from 0: General MIDI 12 (vibraphone) is 11, 79 (whistle) is 78.
ELECTRIC_PIANO, MUSIC_BOX, VIBRAPHONE, MARIMBA = 4, 10, 11, 12
ACOUSTIC_BASS, STRINGS, WHISTLE, WARM_PAD = 32, 48, 78, 89
STANDARD, ROOM, JAZZ, BRUSH = 0, 8, 32, 40

# A tune of Rastiva's band: (number, title, comment, key, metre, tempo, bar length, lead, chords,
# kit, drum volume) over the acoustic bass.
Tune = functools.partial(BandTune, "Rastiva", bass=ACOUSTIC_BASS)


def tunes():
    out = []
    t = Tune(1, "Sunset Hop", "G major, 4/4 at 128: intro, A, B, A answered, turnaround",
             "G", "4/4", "1/4=128", 8, VIBRAPHONE, ELECTRIC_PIANO, STANDARD)
    t.section("intro", "G Em C D", "z8 | z8 | z4 G2 A2 | e2 d2 B2 A2", "hold", "quiet", "hold")
    t.section("A", "G G C G Em C D D",
              "B2 d2 g3 d | e2 d2 B4 | c2 e2 g3 e | d2 B2 G4 | B2 e2 g2 e2 | a2 g2 e4 | f2 a2 d'3 a | f2 e2 d4",
              "walk", "hats", "pah")
    t.section("B", "C D G Em C D G D",
              "e'3 d' c'2 a2 | d'3 c' a2 f2 | g2 b2 d'2 g'2 | e'4 b2 g2 | a2 c'2 e'2 g'2 | f'2 e'2 d'2 a2 | "
              "b2 a2 g2 d2 | e2 f2 a2 d'2", "drive", "ride", "pah")
    t.section("A answered", "G G C G Em C D G",
              "d'2 b2 g3 b | a2 g2 e4 | e'2 c'2 g3 c' | b2 a2 g4 | g2 b2 e'2 b2 | c'2 a2 e4 | f2 a2 d'2 f'2 | g'4 z4",
              "walk", "hats", "pah")
    t.section("turnaround", "C D Em D", "e4 g4 | f4 a4 | g4 b4 | a4 d4", "half", "toms", "hold")
    out.append(t)

    t = Tune(2, "Lagoon Shuffle", "D major, 12/8 shuffle at 120: intro, A, A varied, B in stop time, A, turnaround",
             "D", "12/8", "3/8=120", 12, WHISTLE, VIBRAPHONE, JAZZ, 76)
    a1 = ("d2 f a2 f d3 z3 | f2 a d'2 a f3 d3 | B2 d g2 d B3 z3 | d2 e g2 b a3 g3 | a2 f d2 f a3 d'3 | "
          "b2 a f2 d B3 d3 | c2 e a2 e c3 A3 | e2 f e2 c A3 z3")
    t.section("intro", "D A", "z12 | z6 A3 c3", "shuffle", "brush", "hold")
    t.section("A", "D D G G D Bm A A", a1, "shuffle", "brush", "pah")
    t.section("A varied", "D D G G D Bm Em A",
              "a2 d' f'2 d' a3 f3 | a2 f d2 f a3 z3 | g2 b d'2 b g3 d3 | e2 g b2 g e3 d3 | f2 a d'2 a f'3 d'3 | "
              "d'2 b f2 d B3 z3 | e2 g b2 g e3 B3 | c2 e a2 c' e'3 z3", "shuffle", "shuffle", "pah")
    t.section("B in stop time", "Em Em A A D D G A",
              "g3 e2 g b3 e3 | d'2 b g2 e B3 z3 | a3 c2 e a3 c'3 | e'2 c' a2 e c3 z3 | d3 f2 a d'3 f'3 | "
              "e'2 d' a2 f d3 z3 | g3 B2 d g3 b3 | a2 g e2 c A3 z3", "stop", "stop", "hold")
    t.section("A again", "D D G G D Bm A A", a1, "shuffle", "shuffle", "pah")
    t.section("turnaround", "G A", "g3 b3 d'3 g'3 | e'3 c'3 a3 e3", "shuffle", "brush", "hold")
    out.append(t)

    t = Tune(3, "Coral Carousel", "C major, 3/4 at 132: intro, A, B in A minor, A up high, coda",
             "C", "3/4", "1/4=132", 6, VIBRAPHONE, MUSIC_BOX, BRUSH, 72)
    t.section("intro", "C G C G", "z6 | z6 | z6 | z2 d2 g2", "waltz", "quiet", "hold")
    t.section("A", "C C F F G G C C Am Am F F G G C G",
              "e4 g2 | c'4 g2 | a4 c'2 | f'4 c'2 | d'4 b2 | g4 d2 | e2 g2 c'2 | e'6 | e'4 c'2 | a4 e2 | f2 a2 c'2 | "
              "a4 f2 | g2 b2 d'2 | g'4 d'2 | e'2 d'2 c'2 | d'6", "waltz", "waltz", "waltz")
    t.section("B in A minor", "Am Am Dm Dm G G C C Am Am Dm Dm F F G G",
              "c'4 e'2 | a'4 e'2 | d'4 f'2 | a'4 f'2 | g'4 d'2 | b4 g2 | c'2 e'2 g'2 | e'6 | a4 c'2 | e'4 c'2 | "
              "f'2 d'2 a2 | d'4 a2 | c'2 a2 f2 | a4 c'2 | b2 d'2 g'2 | d'6", "waltz2", "waltz2", "waltz")
    t.section("A up high", "C C F F G G C C",
              "e'4 g'2 | c''4 g'2 | a'4 c''2 | f''4 c''2 | d''4 b'2 | g'4 d'2 | e'2 g'2 c''2 | c''6",
              "waltz", "ride", "waltz")
    t.section("coda", "F G C G", "a2 f2 c2 | b2 g2 d2 | e2 g2 c'2 | d'2 b2 g2", "waltz2", "waltz", "hold")
    out.append(t)

    t = Tune(4, "Night Sea", "A minor, 4/4 at 124: intro, A, B in C major, breakdown, A up high",
             "Am", "4/4", "1/4=124", 8, WHISTLE, WARM_PAD, ROOM)
    t.section("intro", "Am F G Am", "z8 | z8 | z4 e2 g2 | a2 g2 e2 c2", "hold", "quiet", "hold")
    t.section("A", "Am Am F G Am Am Dm G",
              "a3 c' e'2 c'2 | a2 g2 e4 | f2 a2 c'3 a | g2 d2 B4 | a2 c'2 e'2 a'2 | g'2 e'2 c'4 | d'2 f'2 a'3 f' | "
              "g'2 d'2 b2 g2", "walk", "hats", "hold")
    t.section("B in C major", "C C F F C C G G",
              "e'3 d' c'2 g2 | a2 g2 e4 | f2 a2 c'2 f'2 | a'4 g'2 f'2 | e'2 g'2 c''2 g'2 | a'2 g'2 e'4 | "
              "d'2 g'2 b'2 d''2 | b'4 g'4", "drive", "ride", "pah")
    t.section("breakdown", "Dm Dm Em Em", "d'4 a4 | f4 d4 | e4 b4 | g4 e4", "half", "toms", "hold")
    t.section("A up high", "Am Am F G Am Am Dm G",
              "a'3 c'' e''2 c''2 | a'2 g'2 e'4 | f'2 a'2 c''3 a' | g'2 d'2 b4 | a'2 e'2 c'2 e'2 | a'2 c''2 e''4 | "
              "d''2 a'2 f'2 d'2 | b2 d'2 g'2 b'2", "walk", "ride", "hold")
    out.append(t)

    t = Tune(5, "Hourglass Gallop", "B-flat major, 4/4 at 134: intro, A, B in G minor, A, climax",
             "Bb", "4/4", "1/4=134", 8, VIBRAPHONE, MARIMBA, STANDARD)
    a = ("B2 d2 f3 d | B2 c2 d4 | e2 g2 b3 g | e2 f2 g4 | f2 d2 B2 d2 | g2 f2 d4 | c2 f2 a3 f | c2 d2 c4")
    t.section("intro", "Bb F Bb F", "z8 | z8 | z4 D2 F2 | c2 A2 F2 C2", "polka", "quiet", "pah")
    t.section("A", "Bb Bb Eb Eb Bb Gm F F", a, "polka", "polka", "pah")
    t.section("B in G minor", "Gm Gm Cm Cm F F Bb Bb",
              "g2 b2 d'3 b | g2 f2 d4 | c2 e2 g3 e | c'2 b2 g4 | a2 c'2 f'3 c' | a2 g2 f4 | f2 b2 d'2 f'2 | d'4 b4",
              "walk", "hats", "pah")
    t.section("A again", "Bb Bb Eb Eb Bb Gm F F", a, "polka", "polka", "pah")
    t.section("climax", "Eb F Bb Gm Eb F Bb F",
              "g2 b2 e'2 g'2 | f'2 c'2 a2 c'2 | d'2 f'2 b'2 d''2 | b'2 g'2 d'2 g'2 | e'2 g'2 b'2 e''2 | "
              "c''2 a'2 f'2 c'2 | d'2 b2 f2 d2 | c2 f2 a2 c'2", "drive", "ride", "pah")
    out.append(t)

    t = Tune(6, "Rastiva Sunset", "E-flat major, 4/4 at 120: intro, A, A answered, B in C minor, A, turnaround",
             "Eb", "4/4", "1/4=120", 8, WHISTLE, VIBRAPHONE, JAZZ, 78)
    a2 = ("g2 b2 e'3 b | c'2 b2 g4 | a2 c'2 e'3 c' | b2 a2 f4 | g2 b2 e'2 g'2 | f'2 e'2 c'4 | d'2 b2 f2 d2 | "
          "e6 z2")
    t.section("intro", "Eb Bb Eb Bb", "z8 | z8 | z4 G2 B2 | d2 c2 B2 F2", "hold", "quiet", "hold")
    t.section("A", "Eb Eb Ab Ab Eb Cm Fm Bb",
              "e2 g2 b3 g | f2 e2 c4 | c2 e2 a3 e | f2 e2 c4 | B2 e2 g2 b2 | c'2 b2 g4 | f2 a2 c'3 a | B2 c2 d4",
              "walk", "ride", "pah")
    t.section("A answered", "Eb Eb Ab Ab Eb Cm Bb Eb", a2, "walk", "ride", "pah")
    t.section("B in C minor", "Cm Cm Ab Ab Fm Bb Eb Bb",
              "c'3 b g2 e2 | f2 g2 c'4 | c'2 e'2 a'3 f' | e'2 c'2 a4 | f'2 e'2 c'2 a2 | b2 d'2 f'4 | "
              "g'2 e'2 b2 g2 | f2 d2 B2 d2", "half", "half", "hold")
    t.section("A again", "Eb Eb Ab Ab Eb Cm Bb Eb", a2, "walk", "hats", "pah")
    t.section("turnaround", "Ab Bb", "c'2 a2 e2 c2 | d2 f2 B2 d2", "drive", "ride", "pah")
    out.append(t)
    return out


def main():
    write_tunes(OUT, tunes(), "Music")


if __name__ == "__main__":
    main()
