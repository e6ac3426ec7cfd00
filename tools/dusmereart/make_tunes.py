#!/usr/bin/env python3
"""Writes Dusmere's four tunes as ABC (data/dusmere/Music/Background1-4.abc): a melody written
out below over a chord per bar, from which abckit's BandTune makes the bass, the string chords and
(here) the timpani in each section's own pattern, and a drum part with a pattern per section, a
fill in each section's last bar and a crash after it. Run it after changing the tables and commit
its output; a melody note that clashes with the bass or the chord stops it, naming the tune and
the bar.

    python3 tools/dusmereart/make_tunes.py [MUSIC_DIR]    (default data/dusmere/Music)
"""
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/dusmere/Music")

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
from abckit import BandTune, abc_name, band_drums, fmt_len, write_tunes  # noqa: E402

# The band's drum styles and, for the gallops, its 6/8 bars.
DRUMS = band_drums({
    "6/8": {
        "gallop": "[=C,,^F,,] ^F,, ^F,, [=D,,^F,,] ^F,, [=C,,^F,,]",
        "toms": "[=C,,=A,,] =A,, =F,, [=D,,=C,] =A,, =F,,",
        "ride": "[=C,,_E,] _E, _E, [=D,,_E,] _E, [=C,,_E,]",
        "quiet": "^F,,3 ^F,,3",
        "fill": "=D,,/ =D,,/ =D,, =C, =A,,/ =A,,/ =F,, =F,,",
    },
})


class Tune(BandTune):
    """A tune for lead, bass and strings (programs) with the timpani in each section's own style."""

    def __init__(self, number, title, comment, key, metre, tempo, bar_len, programs, kit, drum_volume=88):
        lead, bass, strings = programs
        super().__init__("Dusmere", number, title, comment, key, metre, tempo, bar_len, lead, strings, kit,
                         drum_volume, bass, DRUMS)

    def timpani_bar(self, chord, style, last):
        root, _ = self.chord_parse(chord)
        r = 45 + ((root - 9) % 12)
        if r > 52:
            r -= 12
        n = abc_name(r, self.flats)
        f = abc_name(r + 7, self.flats)
        L = self.bar_len
        if last and style != "rest":
            half = L // 2
            return "%s%s %s" % (n, fmt_len(half), " ".join([f + "/"] * ((L - half) * 2)))
        if style == "rest":
            return "z" + fmt_len(L)
        if style == "downbeat":
            return "%s2 z%s" % (n, fmt_len(L - 2))
        if style == "pulse":
            return " ".join(["%s2 %s%s" % (n, f, fmt_len(L // 2 - 2)) if L // 2 > 2 else "%s%s" % (n, fmt_len(L // 2))]
                            + ["%s%s" % (f, fmt_len(L - L // 2))])
        raise ValueError(style)

    def voices(self):
        # Sections: (name, bars, bass style, drum style, timpani style).
        return [("Melody", self.lead, 100, lambda s, i: s[1][i][1]),
                ("Bass", self.bass, 104, lambda s, i: self.bass_bar(s[1][i][0], s[2])[1]),
                ("Strings", self.chords, 70,
                 lambda s, i: self.chord_bar(s[1][i][0], "stop" if s[2] == "stop" else "hold")),
                ("Timpani", 47, 84, lambda s, i: self.timpani_bar(s[1][i][0], s[4], i == len(s[1]) - 1))]


def tunes():
    out = []
    t = Tune(1, "Temple Steps", "G major, 4/4 at 120: intro, A, A answered, B in E minor, A at its height",
             "G", "4/4", "1/4=120", 8, (12, 32, 48), 8)
    t.section("intro", "G C G D", "z8 | z8 | z4 d2 e2 | f4 a4", "hold", "quiet", "downbeat")
    t.section("A", "G C G D Em C Am D",
              "G2 B2 d3 B | c2 e2 g3 e | d2 B2 G2 B2 | A4 F2 A2 | B2 e2 g2 e2 | c'2 g2 e2 c2 | A2 c2 e2 c2 | "
              "d2 c2 B2 A2", "walk", "hats", "downbeat")
    t.section("A answered", "G C G Em C D G G",
              "G2 B2 d3 g | e2 g2 c'3 g | b2 a2 g2 d2 | e2 g2 b4 | c'2 g2 e2 g2 | f2 a2 d'2 a2 | g6 d2 | B2 d2 g4",
              "drive", "hats", "rest")
    t.section("B", "Em Bm C G Am Em C D",
              "e3 d g2 b2 | f3 e d2 B2 | e3 d c2 G2 | B2 d2 g4 | a3 g e2 c2 | b3 a g2 e2 | g2 e2 c'2 e'2 | "
              "d'2 c'2 a2 f2", "half", "toms", "pulse")
    t.section("A at its height", "G C G Em C D G D",
              "g2 b2 d'3 b | c'2 e'2 g'3 e' | d'2 b2 g2 b2 | e'2 d'2 b4 | c'2 e'2 g'2 e'2 | f'2 e'2 d'2 a2 | "
              "g'4 d'2 b2 | a2 f2 d2 A2", "drive", "ride", "downbeat")
    out.append(t)

    t = Tune(2, "Rhino Run", "D minor, 6/8 gallop at 120: intro, A, B in F major, A an octave up, coda",
             "Dm", "6/8", "3/8=120", 6, (73, 45, 48), 0)
    t.section("intro", "Dm C Bb A", "z6 | z6 | z6 | z3 ^c3", "gallop2", "quiet", "pulse")
    a1 = "A2 d d2 f | a3 f2 d | g2 e c2 e | g3 c3 | f2 d B2 d | f3 d3 | e2 ^c A2 ^c | e3 A3"
    a2 = "d2 f a2 d' | c'3 a3 | g2 e g2 c' | e'3 c'3 | d'2 f d2 f | e2 g c'2 g | f3 a3 | d6"
    t.section("A", "Dm Dm C C Bb Bb A A Dm Dm C C Bb C Dm Dm", a1 + " | " + a2, "gallop", "gallop", "downbeat")
    t.section("B", "F F C C Dm Dm Bb C F F C C Bb Bb A A",
              "c'3 a2 f | c'2 d' c'2 a | g3 e2 c | g2 a g2 e | f3 d2 A | d2 c f2 a | b3 f2 d | c'2 b a2 g | "
              "f'3 c'2 a | f'2 g' f'2 c' | e'3 c'2 g | e'2 d' e'2 c' | d'3 b2 f | d'2 c' d'2 b | ^c'3 e'2 ^c' | a6",
              "gallop2", "toms", "pulse")
    up = "a2 d' d'2 f' | a'3 f'2 d' | g'2 e' c'2 e' | g'3 c'3 | f'2 d' b2 d' | f'3 d'3 | e'2 ^c' a2 ^c' | e'3 a3"
    t.section("A an octave up", "Dm Dm C C Bb Bb A A Dm Dm C C Bb C Dm Dm", up + " | " + a2, "gallop", "ride",
              "downbeat")
    t.section("coda", "Dm Bb A A", "d'3 a3 | f3 d3 | ^c3 e3 | A6", "gallop2", "toms", "pulse")
    out.append(t)

    t = Tune(3, "Monkey Business", "E minor, 12/8 shuffle at 112: intro, A, A varied, B in stop time, turnaround",
             "Em", "12/8", "3/8=112", 12, (12, 32, 45), 32, 68)
    t.section("intro", "Em B7", "z12 | z6 ^d3 f3", "shuffle", "brush", "downbeat")
    t.section("A", "Em Em Am Am Em C B7 Em",
              "e2 g b2 g e2 g b3 | e'2 d' b2 g e3 z3 | a2 c' e'2 c' a2 c' e'3 | a'2 g' e'2 c' a3 z3 | "
              "g2 b e'2 b g2 e B3 | c2 e g2 e c'3 g3 | f2 a b2 a f3 ^d3 | e3 b3 e'3 z3", "shuffle", "brush", "rest")
    t.section("A varied", "Em Em Am Am Em C B7 Em",
              "b2 e' g'2 e' b2 g e3 | g2 b e'2 d' b3 z3 | c'2 e' a'2 e' c'2 a e3 | a2 c' e'2 a' g'3 e'3 | "
              "b2 g e2 g b2 e' g'3 | g'2 e' c'2 e' g'3 e'3 | f'2 ^d' b2 ^d' f'3 a3 | g3 e3 B3 z3", "shuffle",
              "shuffle", "downbeat")
    t.section("B in stop time", "C C Am Am D D B7 B7",
              "g3 e2 g c'3 e'3 | d'2 c' g2 e c3 z3 | a3 c'2 e' a'3 e'3 | g'2 e' c'2 a e3 z3 | f3 a2 d' f'3 d'3 | "
              "e'2 d' a2 f d3 z3 | ^d3 f2 b ^d'3 b3 | a2 f ^d2 f B6", "stop", "stop", "downbeat")
    t.section("turnaround", "Em B7", "e3 g3 b3 e'3 | ^d'3 b3 f3 B3", "shuffle", "shuffle", "pulse")
    out.append(t)

    t = Tune(4, "Sun Stone", "A minor, 4/4 at 128: strings intro, A, B in half time, A an octave up, climax in C",
             "Am", "4/4", "1/4=128", 8, (73, 32, 48), 48)
    t.section("intro", "Am F G E", "z8 | z8 | z8 | z4 ^G2 B2", "hold", "quiet", "pulse")
    t.section("A", "Am Am F F C G Am E",
              "A3 c e2 a2 | a4 e4 | f3 g a2 c2 | f4 c4 | e3 d c2 G2 | d4 B2 G2 | c3 e A2 E2 | ^G4 B4", "walk", "hats",
              "downbeat")
    t.section("B in half time", "Dm Dm Am Am F G C E",
              "d6 f2 | a6 f2 | e6 c2 | e4 a4 | a6 g2 | b6 d'2 | c'6 e'2 | ^g'4 e'4", "half", "half", "pulse")
    t.section("A an octave up", "Am Am F F C G Am E",
              "a3 c' e'2 a'2 | a'4 e'4 | f'3 g' a'2 c'2 | f'4 c'4 | e'3 d' c'2 g2 | d'4 b2 g2 | c'3 e' a2 e2 | ^g4 b4",
              "drive", "ride", "downbeat")
    t.section("climax in C", "F G C Am F G E E",
              "a2 c'2 f'2 a'2 | g'2 d'2 b2 g'2 | e'2 g'2 c''4 | a'2 e'2 c'2 a2 | f'3 a' c''2 a'2 | g'3 f' d'2 b2 | "
              "^g'4 b'4 | e'4 B4", "drive", "toms", "pulse")
    out.append(t)
    return out


def main():
    write_tunes(OUT, tunes())


if __name__ == "__main__":
    main()
