#!/usr/bin/env python3
"""Writes Pellivar's four tunes as ABC (data/pellivar/Music/Background1-4.abc): a melody written
out below over a chord per bar, from which abckit's BandTune makes the bass and the chord voice in
each section's own pattern, and a drum part with a pattern per section, a fill in each section's
last bar and a crash after it. Music box and clarinet lead in turn over a fingered electric bass.
Run it after changing the tables and commit its output; a melody note that clashes with the bass
or the chord stops it, naming the tune and the bar.

    python3 tools/pellivarart/make_tunes.py [MUSIC_DIR]    (default data/pellivar/Music)
"""
import functools
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/pellivar/Music")

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
from abckit import BandTune, write_tunes  # noqa: E402

MUSIC_BOX, CLARINET, FINGER_BASS, STRINGS, ACCORDION = 10, 71, 33, 48, 21

# A tune of Pellivar's band: (number, title, comment, key, metre, tempo, bar length, lead, chords,
# kit, drum volume) over the fingered bass.
Tune = functools.partial(BandTune, "Pellivar", bass=FINGER_BASS)


def tunes():
    out = []
    t = Tune(1, "Bubble Bounce", "C major, 4/4 at 160: intro, A, B, A up high, breakdown, turnaround",
             "C", "4/4", "1/4=160", 8, MUSIC_BOX, CLARINET, 0)
    t.section("intro", "C Am F G", "z8 | z8 | z4 c2 d2 | e2 g2 a2 b2", "hold", "quiet", "hold")
    t.section("A", "C Am F G C Am Dm G",
              "c2 e2 g3 e | a2 g2 e4 | f2 a2 c'3 a | g2 d2 B4 | c2 e2 g2 c'2 | a2 c'2 e'3 d' | d'2 a2 f2 d2 | "
              "g2 a2 b2 d'2", "walk", "hats", "pah")
    t.section("B", "F G Em Am F G C C",
              "a3 a3 g2 | b3 b3 a2 | g3 g3 e2 | a6 z2 | c'3 c'3 a2 | d'3 d'3 b2 | e'2 d'2 c'2 g2 | c'4 z2 g2",
              "drive", "ride", "pah")
    t.section("A up high", "C Am F G C Am Dm G",
              "c'2 e'2 g'3 e' | a'2 g'2 e'4 | f'2 a'2 c''3 a' | g'2 d'2 b4 | e'2 g'2 c''2 g'2 | a'2 e'2 c'2 e'2 | "
              "f'2 d'2 a2 f2 | g2 b2 d'2 g'2", "walk", "hats", "pah")
    t.section("breakdown", "Am F C G", "e'4 c'4 | a4 f4 | g4 e4 | d4 B4", "half", "toms", "hold")
    t.section("turnaround", "F G C G", "a2 c'2 f'2 a'2 | g'2 d'2 b2 g2 | c'2 e'2 g'2 c''2 | b2 g2 d2 G2",
              "drive", "ride", "pah")
    out.append(t)

    t = Tune(2, "Sugar Shuffle", "F major, 12/8 shuffle at 150: intro, A, A varied, B in stop time, A, turnaround",
             "F", "12/8", "3/8=150", 12, CLARINET, MUSIC_BOX, 32, 76)
    a1 = ("f2 a c'2 a f3 z3 | a2 c' f'2 d' c'3 a3 | B2 d f2 d B3 z3 | d2 f B2 d g3 f3 | c2 f a2 c' a2 f c3 | "
          "d2 f a2 d' c'3 a3 | g2 e c2 e g2 a g3 | e2 d c2 d e3 g3")
    t.section("intro", "F C", "z12 | z6 c3 e3", "shuffle", "brush", "hold")
    t.section("A", "F F Bb Bb F Dm C C", a1, "shuffle", "brush", "pah")
    t.section("A varied", "F F Bb Bb F Dm C F",
              "a2 c' f'2 c' a2 f c'3 | d'2 c' a2 f g3 a3 | B2 d f2 B d2 f B3 | g2 f d2 c B3 z3 | f2 a c'2 f' a'3 f'3 | "
              "f'2 d' a2 f d3 a3 | g2 a c'2 a g2 e c3 | f3 a3 c'3 z3", "shuffle", "shuffle", "pah")
    t.section("B in stop time", "Gm Gm C C Dm Dm Bb C",
              "g3 B2 d g3 B3 | d'2 c' B2 G D3 z3 | c3 e2 g c'3 e'3 | d'2 c' g2 e c3 z3 | a3 d'2 f' a'3 f'3 | "
              "d'2 c' a2 f d3 z3 | f3 B2 d f3 g3 | e2 d c2 d e3 g3", "stop", "stop", "hold")
    t.section("A again", "F F Bb Bb F Dm C C", a1, "shuffle", "shuffle", "pah")
    t.section("turnaround", "F C", "f3 a3 c'3 f'3 | e'3 c'3 g3 c3", "shuffle", "brush", "hold")
    out.append(t)

    t = Tune(3, "Crystal Waltz", "G major, 3/4 at 168: intro, A, B in E minor, A up high, coda",
             "G", "3/4", "1/4=168", 6, MUSIC_BOX, STRINGS, 40, 70)
    t.section("intro", "G D G D", "z6 | z6 | z6 | z2 d2 f2", "waltz", "quiet", "hold")
    t.section("A", "G G C C D D G G G G C C D D G D",
              "B4 d2 | g4 B2 | c4 e2 | g4 e2 | d4 f2 | a4 f2 | g2 d2 B2 | G6 | B4 d2 | g4 b2 | c'4 a2 | g4 e2 | "
              "f2 a2 d'2 | a4 f2 | g4 b2 | a6", "waltz", "waltz", "waltz")
    t.section("B in E minor", "Em Em Am Am D D G G Em Em Am Am D D Em D",
              "e4 g2 | b4 g2 | a4 c'2 | e'4 c'2 | d'4 a2 | f4 a2 | b4 g2 | d6 | e'4 b2 | g4 e2 | c'4 e'2 | "
              "a'4 e'2 | f'2 e'2 d'2 | a4 f2 | g4 e2 | f6", "waltz2", "waltz2", "waltz")
    t.section("A up high", "G G C C D D G G",
              "b4 d'2 | g'4 d'2 | e'4 c'2 | g'4 e'2 | f'4 d'2 | a'4 f'2 | g'2 d'2 b2 | g6", "waltz", "ride", "waltz")
    t.section("coda", "C D G D", "e'2 c'2 a2 | d'2 a2 f2 | g2 b2 d'2 | a2 f2 d2", "waltz2", "waltz", "hold")
    out.append(t)

    t = Tune(4, "Devil's Polka", "D minor, 4/4 polka at 166: intro, A, B in F major, A up high, breakdown, climax",
             "Dm", "4/4", "1/4=166", 8, CLARINET, ACCORDION, 8)
    t.section("intro", "Dm A Dm A", "z8 | z8 | z8 | z4 ^c2 e2", "polka", "quiet", "pah")
    t.section("A", "Dm Dm A A Dm Dm A Dm",
              "d2 f2 a2 f2 | d'2 a2 f2 d2 | ^c2 e2 a2 e2 | ^c'2 a2 e2 z2 | f2 a2 d'2 a2 | g2 f2 d2 f2 | "
              "e2 a2 ^c'2 e'2 | d'4 z4", "polka", "polka", "pah")
    t.section("B in F major", "F F C C Bb Bb C C",
              "c'2 a2 f2 a2 | c'2 d'2 c'2 a2 | g2 e2 c2 e2 | g2 a2 g2 e2 | f2 d2 B2 d2 | f2 g2 f2 d2 | "
              "e2 g2 c'2 e'2 | d'2 c'2 g2 e2", "walk", "hats", "pah")
    t.section("A up high", "Dm Dm A A Dm Dm A Dm",
              "d'2 f'2 a'2 f'2 | d''2 a'2 f'2 d'2 | ^c'2 e'2 a'2 e'2 | ^c''2 a'2 e'2 z2 | f'2 a'2 d''2 a'2 | "
              "g'2 f'2 d'2 f'2 | e'2 a'2 ^c''2 e''2 | d''4 z4", "polka", "polka", "pah")
    t.section("breakdown", "Gm Gm A A", "g4 B4 | d'4 B4 | ^c'4 e'4 | a4 ^c'4", "half", "toms", "hold")
    t.section("climax", "Dm Bb Gm A Dm Bb A A",
              "a2 d'2 f'2 a'2 | g'2 f'2 d'2 b2 | g'2 d'2 b2 d'2 | e'2 ^c'2 a2 e'2 | f'2 a'2 d''2 a'2 | "
              "f'2 d'2 b2 d'2 | e'2 a'2 ^c''2 a'2 | e'4 ^c'4", "drive", "ride", "pah")
    out.append(t)
    return out


def main():
    write_tunes(OUT, tunes())


if __name__ == "__main__":
    main()
