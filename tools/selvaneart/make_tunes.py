#!/usr/bin/env python3
"""Writes Selvane's six tunes as ABC (data/selvane/Music/): "MainMenu" and one for each world,
"Mine", "ZenGarden", "Hummingbird", "Alien" and "Sea". Each is a melody written out below over a
chord per bar; the bass, the comping chords and the pad are made from the chords in each section's
own pattern, and the drums play a pattern per section with a fill in its last bar and a crash
after it. Run it after changing the tables and commit its output.

    python3 tools/selvaneart/make_tunes.py [MUSIC_DIR]    (default data/selvane/Music)

Before writing, every melody note is compared with the bass note under it: a semitone, major
seventh or minor ninth between them stops the script, naming the tune and the bar.
"""
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/selvane/Music")

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
from abckit import abc_name, bar_rows, chord_parse, fmt_len, key_flats, key_signature, melody_events  # noqa: E402


# Drum sounds (General MIDI, channel 10) as ABC notes.
KICK, SNARE, HAT, OPEN_HAT, CRASH, RIDE, STICK, SHAKER, LOW_TOM, MID_TOM, HIGH_TOM, CHIME = (
    "C,,", "D,,", "^F,,", "^A,,", "^C,", "^D,", "^C,,", "^a", "A,,", "B,,", "D,", "^g")


class Tune:
    def __init__(self, name, title, comment, key, metre, tempo, bar_len, programs, kit, volumes):
        self.name, self.title, self.comment, self.key = name, title, comment, key
        self.metre, self.tempo, self.bar_len, self.programs, self.kit = metre, tempo, bar_len, programs, kit
        self.volumes = volumes  # melody, bass, comp, pad, drums
        self.flats = key_flats(key)
        self.sections = []

    def section(self, name, chords, melody, bass, comp, drums):
        bars = [b.strip() for b in melody.split("|")]
        chords = chords.split()
        assert len(bars) == len(chords), (self.title, name, len(bars), len(chords))
        self.sections.append((name, list(zip(chords, bars)), bass, comp, drums))

    # ------------------------------------------------------------ accompaniment

    def bass_notes(self, chord, style):
        root, q = chord_parse(chord)
        r = 36 + root if root >= 5 else 48 + root  # F,, to E,
        fifth, octave, third = r + 7, r + 12, r + q[1]
        L = self.bar_len
        patterns = {
            "hold": [(r, L)],
            "half": [(r, L // 2), (fifth, L - L // 2)],
            "bossa": [(r, 3), (fifth, 1), (fifth, 2), (r, 2)],
            "walk": [(r, 2), (third, 2), (fifth, 2), (octave, 2)],
            "pulse": [(r, 1), (r, 1), (r, 1), (r, 1), (fifth, 1), (fifth, 1), (octave, 1), (fifth, 1)],
            "waltz": [(r, 2), (fifth, 2), (octave, 2)],
            "dotted": [(r, 3), (fifth, 3)],
            "jig": [(r, 2), (fifth, 1), (octave, 2), (fifth, 1)],
            "sway": [(r, 3), (fifth, 3), (octave, 3), (fifth, 3)],
            "sway2": [(r, 2), (r, 1), (fifth, 3), (octave, 2), (fifth, 1), (third, 3)],
            "stop": [(r, 2), (None, L - 2)],
        }
        notes = patterns[style]
        assert sum(d for _, d in notes) == L, (style, L)
        return notes

    def chord_tones(self, chord, low=55):
        root, q = chord_parse(chord)
        base = low + (root - low) % 12
        return [base + i for i in q[:4]]

    def comp_bar(self, chord, style):
        tones = self.chord_tones(chord)
        n = lambda m: abc_name(m, self.flats)  # noqa: E731
        block = "[" + "".join(n(m) for m in tones[:3]) + "]"
        L = self.bar_len
        if style == "block":
            return block + fmt_len(L)
        if style == "bossa":  # hits on 1, the and of 2, and 4
            return "%s2 z %s z2 %s2 z" % (block, block, block)
        if style == "offbeat":  # 3/4: rest on the downbeat, chords on two and three
            return "z2 %s2 %s2" % (block, block)
        if style == "arp":  # broken chord in eighths
            up = [tones[0], tones[1], tones[2], tones[0] + 12, tones[2], tones[1]]
            seq = (up * 4)[:L]
            return " ".join(n(m) for m in seq)
        if style == "rest":
            return "z" + fmt_len(L)
        raise ValueError(style)

    def pad_bar(self, chord, style):
        if style == "rest":
            return "z" + fmt_len(self.bar_len)
        tones = self.chord_tones(chord, 60)
        return "[" + "".join(abc_name(m, self.flats) for m in tones) + "]" + fmt_len(self.bar_len)

    def drum_bar(self, style, fill, crash):
        """Hits on the eighth grid: each pattern gives a string per sound ('x' hit, '.' none)."""
        L = self.bar_len
        p = DRUMS[style] if not fill else FILLS[style]
        grid = [[] for _ in range(L)]
        for sound, hits in p.items():
            assert len(hits) == L, (self.title, style, sound, len(hits), L)
            for i, ch in enumerate(hits):
                if ch == "x":
                    grid[i].append(sound)
        if crash:
            grid[0] = [s for s in grid[0] if s not in (HAT, RIDE)] + [CRASH]
        out = []
        for notes in grid:
            out.append("z" if not notes else ("[%s]" % "".join(notes) if len(notes) > 1 else notes[0]))
        return " ".join(out)

    # ------------------------------------------------------------ checks and writing

    def check(self):
        bar_no, faults = 0, []
        for name, bars, bass, _, _ in self.sections:
            for chord, melody in bars:
                bar_no += 1
                events, total = melody_events(melody, key_signature(self.key))
                if abs(total - self.bar_len) > 1e-6:
                    raise SystemExit("%s: bar %d (%s) lasts %s eighths" % (self.title, bar_no, name, total))
                t, bass_spans = 0, []
                for m, d in self.bass_notes(chord, bass):
                    bass_spans.append((t, t + d, m))
                    t += d
                for start, d, m in events:
                    if m is None:
                        continue
                    for b0, b1, bm in bass_spans:
                        overlap = min(start + d, b1) - max(start, b0)
                        if bm is not None and overlap >= 0.5 and (m - bm) % 12 in (1, 11):
                            faults.append("%s: bar %d (%s): melody %s against bass %s" % (
                                self.title, bar_no, name, abc_name(m, self.flats), abc_name(bm, self.flats)))
        if faults:
            raise SystemExit("\n".join(faults))
        return bar_no

    def abc(self):
        n = lambda m: "z" if m is None else abc_name(m, self.flats)  # noqa: E731
        lines = ["X:1", "T:Selvane: %s" % self.title, "%% %s" % self.comment, "M:%s" % self.metre, "L:1/8",
                 "Q:%s" % self.tempo, "K:%s" % self.key]
        voices = [("Melody", self.programs[0], self.volumes[0]), ("Bass", self.programs[1], self.volumes[1]),
                  ("Comp", self.programs[2], self.volumes[2]), ("Pad", self.programs[3], self.volumes[3])]
        for v, (vname, program, volume) in enumerate(voices, 1):
            lines += ["V:%d name=\"%s\"" % (v, vname), "%%%%MIDI program %d" % program,
                      "%%%%MIDI control 7 %d" % volume]
            for name, bars, bass, comp, _ in self.sections:
                lines.append("% " + name)
                row = []
                for chord, melody in bars:
                    if v == 1:
                        row.append(melody)
                    elif v == 2:
                        row.append(" ".join(n(m) + fmt_len(d) for m, d in self.bass_notes(chord, bass)))
                    elif v == 3:
                        row.append(self.comp_bar(chord, comp[0]))
                    else:
                        row.append(self.pad_bar(chord, comp[1]))
                lines += bar_rows(row)
        lines += ["V:5 name=\"Drums\"", "%%MIDI channel 10", "%%%%MIDI program %d" % self.kit,
                  "%%%%MIDI control 7 %d" % self.volumes[4]]
        for s, (name, bars, _, _, drums) in enumerate(self.sections):
            lines.append("% " + name)
            row = []
            for i in range(len(bars)):
                last = i == len(bars) - 1
                row.append(self.drum_bar(drums, last and drums in FILLS, i == 0 and s > 0))
            lines += bar_rows(row)
        return "\n".join(lines) + "\n"


# Drum patterns on the eighth grid (4/4: 8 steps, 3/4 and 6/8: 6, 12/8: 12), and their fills.
DRUMS = {
    "bossa": {KICK: "x..xx..x", STICK: "..x..x..", SHAKER: "xxxxxxxx"},
    "bossa2": {KICK: "x..xx..x", STICK: "..x..x.x", RIDE: "x.x.x.x.", SHAKER: "xxxxxxxx"},
    "soft": {KICK: "x...x...", STICK: "..x...x.", HAT: "x.x.x.x."},
    "groove": {KICK: "x..x.x..", SNARE: "..x...x.", HAT: "xxxxxxxx"},
    "groove2": {KICK: "x..x.x.x", SNARE: "..x...x.", OPEN_HAT: "x.x.x.x.", SHAKER: "xxxxxxxx"},
    "mine": {KICK: "x...x...", STICK: "..x..xx.", HAT: "x.x.x.x."},
    "mine2": {KICK: "x..xx...", SNARE: "..x...x.", RIDE: "xxxxxxxx"},
    "waltz": {KICK: "x.....", STICK: "..x.x.", CHIME: "x....."},
    "waltz2": {KICK: "x.....", STICK: "..x.x.", SHAKER: "xxxxxx"},
    "jig": {KICK: "x..x..", STICK: "...x..", SHAKER: "x.xx.x"},
    "jig2": {KICK: "x..x..", SNARE: "...x..", HAT: "xxxxxx"},
    "sway": {KICK: "x.....x.....", STICK: "...x.....x..", SHAKER: "x.xx.xx.xx.x"},
    "sway2": {KICK: "x.....x..x..", SNARE: "...x.....x..", RIDE: "x.xx.xx.xx.x"},
    "pulse": {KICK: "x...x...", SNARE: "....x...", SHAKER: "xxxxxxxx", CHIME: "x......."},
    "pulse2": {KICK: "x.x.x.x.", SNARE: "..x...x.", HAT: "xxxxxxxx"},
    "none": {KICK: "x......."},
    "none3": {KICK: "x....."},
}
FILLS = {
    "bossa": {KICK: "x...x...", SNARE: "..x.xxxx", MID_TOM: "......x."},
    "bossa2": {KICK: "x...x...", SNARE: "..x.x.xx", LOW_TOM: "......xx"},
    "soft": {KICK: "x...x...", SNARE: "....xxxx"},
    "groove": {KICK: "x..x....", SNARE: "..x.xxxx", LOW_TOM: ".......x"},
    "groove2": {KICK: "x..x....", SNARE: "..x.x.xx", HIGH_TOM: "....x...", LOW_TOM: ".....x.."},
    "mine": {KICK: "x...x...", STICK: "..x.....", MID_TOM: "....x.x.", LOW_TOM: ".....x.x"},
    "mine2": {KICK: "x..x....", SNARE: "..x.xxxx"},
    "waltz": {KICK: "x.....", SNARE: "..xxxx"},
    "waltz2": {KICK: "x.....", MID_TOM: "..x.x.", LOW_TOM: "...x.x"},
    "jig": {KICK: "x.....", SNARE: "..xxxx"},
    "jig2": {KICK: "x.....", HIGH_TOM: ".xx...", LOW_TOM: "....xx"},
    "sway": {KICK: "x.....x.....", SNARE: "......xxx.xx", LOW_TOM: "...x........"},
    "sway2": {KICK: "x.....x.....", SNARE: "...x..xx.xxx"},
    "pulse": {KICK: "x...x...", SNARE: "....xxxx"},
    "pulse2": {KICK: "x.x.x...", SNARE: "..x.xxxx"},
}

# General MIDI programs counted from 0 (abc2midi): electric piano 4, nylon guitar 24, pad 89 (warm),
# acoustic bass 32, fingered bass 33, fretless 35, flute 73, shakuhachi 77, vibraphone 11,
# celesta 8, pan flute 75, synth voice 54, crystal 98, atmosphere 99, halo pad 94, space voice 91.
TUNES = []

# ---------------------------------------------------------------- the main menu
t = Tune("MainMenu", "Velvet", "E-flat major, 4/4 at 108: intro, A, A answered, B in C minor, A to its height",
         "Eb", "4/4", "1/4=108", 8, (4, 32, 24, 89), 32, (100, 100, 70, 62, 80))
t.section("intro", "Ebmaj7 Abmaj7 Ebmaj7 Bb7",
          "z8 | z4 B2 c2 | e6 g2 | f4 d4", "hold", ("block", "block"), "soft")
t.section("A", "Ebmaj7 Cm7 Abmaj7 Bb7 Ebmaj7 Cm7 Fm7 Bb7",
          "g3 f e2 B2 | c3 d e2 g2 | c'4 b2 a2 | f6 z2 |"
          "g3 f e2 B2 | c3 d e2 g2 | a3 g f2 c2 | d6 z2", "bossa", ("bossa", "block"), "bossa")
t.section("A answered", "Ebmaj7 Cm7 Abmaj7 Bb7 Gm7 Cm7 Fm7 Bb7",
          "b3 g e2 g2 | c'3 b g2 e2 | c'2 e'2 c'2 a2 | b6 z2 |"
          "b3 g d2 f2 | g3 f e2 c2 | c2 e2 f2 a2 | b6 B2", "bossa", ("bossa", "block"), "bossa2")
t.section("B in C minor", "Cm Abmaj7 Fm7 G7 Cm Abmaj7 Dm7 G7",
          "c'4 g2 e2 | c'3 b a2 e2 | f2 a2 c'2 e'2 | =b6 d'2 |"
          "e'4 c'2 g2 | a3 g e2 c2 | d2 f2 =a2 c'2 | =b4 d'4", "walk", ("block", "block"), "groove")
t.section("A to its height", "Ebmaj7 Cm7 Abmaj7 Bb7 Ebmaj7 Cm7 Fm7 Bb7",
          "g'3 f' e'2 b2 | c'3 d' e'2 g'2 | c''4 b'2 a'2 | f'6 z2 |"
          "e'3 d' c'2 b2 | g3 b c'2 e'2 | c'2 a2 f2 d2 | B8", "bossa", ("bossa", "block"), "bossa2")
TUNES.append(t)

# ---------------------------------------------------------------- the mine
t = Tune("Mine", "Deep Seams", "D minor, 4/4 at 104: intro, A, A again, B in F, A answered, coda", "Dm", "4/4",
         "1/4=104", 8, (24, 33, 4, 89), 8, (104, 100, 64, 58, 84))
t.section("intro", "Dm Dm Am Am",
          "D2 F2 A2 F2 | D2 F2 A4 | E2 A2 c2 A2 | E2 A2 c4", "pulse", ("rest", "block"), "mine")
t.section("A", "Dm C Bb A Dm C Gm A",
          "d3 e f2 d2 | e3 d c2 G2 | B3 c d2 B2 | A6 z2 |"
          "d3 e f2 a2 | g3 f e2 c2 | d2 B2 G2 B2 | A6 ^c2", "pulse", ("arp", "block"), "mine")
t.section("A again", "Dm C Bb A Dm C Gm A",
          "f3 g a2 f2 | g3 f e2 c2 | d3 e f2 d2 | e6 z2 |"
          "f3 g a2 d'2 | c'3 b a2 g2 | f2 d2 B2 d2 | ^c6 A2", "pulse", ("arp", "block"), "mine2")
t.section("B in F", "F C Dm Am Bb F Gm A",
          "c'4 a2 f2 | g4 e2 c2 | d2 f2 a2 f2 | e6 z2 |"
          "d'3 c' b2 f2 | a3 g f2 c2 | B2 d2 g2 b2 | a6 z2", "walk", ("block", "block"), "groove")
t.section("A answered", "Dm C Bb A Dm C Gm A",
          "a3 g f2 a2 | g3 f e2 g2 | f3 e d2 f2 | e6 z2 |"
          "d'3 c' a2 f2 | e3 f g2 e2 | d2 B2 G2 B2 | A8", "pulse", ("arp", "block"), "mine2")
TUNES.append(t)

# ---------------------------------------------------------------- the zen garden
t = Tune("ZenGarden", "Raked Sand", "A minor pentatonic, 3/4 at 108: A, B, A an octave up, coda", "Am", "3/4",
         "1/4=108", 6, (77, 32, 24, 89), 40, (96, 96, 60, 66, 70))
t.section("A", "Am Am G G Am Am Em Em Am Am G G C C Em Em",
          "A2 c2 d2 | e4 z2 | d2 c2 A2 | G4 z2 | A2 c2 e2 | g4 e2 | d2 e2 B2 | B4 z2 |"
          "A2 c2 d2 | e4 g2 | g2 e2 d2 | d4 z2 | c2 d2 e2 | g4 e2 | e2 d2 B2 | B4 z2", "dotted",
          ("offbeat", "block"), "waltz")
t.section("B", "C C G G Am Am Em Em F F C C G G Em Em",
          "e2 g2 c'2 | c'4 z2 | b2 g2 d2 | d4 z2 | c2 e2 a2 | a4 z2 | g2 e2 B2 | B4 z2 |"
          "a2 c'2 a2 | f4 z2 | g2 e2 c2 | c4 z2 | d2 g2 b2 | b4 z2 | g2 e2 B2 | B4 z2", "waltz",
          ("arp", "block"), "waltz2")
t.section("A an octave up", "Am Am G G Am Am Em Em Am Am G G C C Em Em",
          "a2 c'2 d'2 | e'4 z2 | d'2 c'2 a2 | g4 z2 | a2 c'2 e'2 | g'4 e'2 | d'2 e'2 b2 | b4 z2 |"
          "a2 c'2 d'2 | e'4 g'2 | g'2 e'2 d'2 | d'4 z2 | c'2 d'2 e'2 | g'4 e'2 | e'2 d'2 b2 | b6", "dotted",
          ("offbeat", "block"), "waltz")
TUNES.append(t)

# ---------------------------------------------------------------- the hummingbird garden
t = Tune("Hummingbird", "Wings in the Fuchsias", "G major, 6/8 at 108 the dotted quarter: intro, A, B in E minor, "
         "A varied, coda", "G", "6/8", "3/8=108", 6, (73, 32, 24, 89), 0, (98, 96, 62, 56, 74))
t.section("intro", "G G C D",
          "B2 d g2 d | B2 d g3 | c2 e g2 e | d3 D3", "jig", ("arp", "rest"), "jig")
t.section("A", "G G C C G Em A D G G C C G D G G",
          "B2 d g2 a | b3 g3 | c'2 b a2 g | e3 c3 | d2 g b2 g | e2 g b2 g | a2 ^c e2 a | d3 z3 |"
          "B2 d g2 a | b2 a g2 d | e2 g c'2 b | a3 g3 | d2 g b2 d' | c'2 a f2 a | g3 d2 B | G3 z3", "jig",
          ("arp", "block"), "jig")
t.section("B in E minor", "Em Em Am Am D D G G C C Am Am B B Em D",
          "e2 g b2 e' | d'3 b3 | c'2 a e2 a | c'3 a3 | a2 f d2 f | a3 d'3 | b2 g d2 g | b3 g3 |"
          "c'2 e' g'2 e' | c'3 g3 | a2 c' e'2 c' | a3 e3 | ^d2 f b2 f | ^d3 B3 | e2 g b2 g | a3 f3", "jig",
          ("arp", "block"), "jig2")
t.section("A varied", "G G C C G Em A D G G C C G D G D",
          "d'2 b g2 b | d'3 g'3 | e'2 d' c'2 e' | g'3 e'3 | d'2 b g2 b | e'2 b g2 b | e'2 ^c' a2 e' | d'3 z3 |"
          "d'2 b g2 a | b2 a g2 d | e2 g c'2 e' | g'3 e'3 | d'2 b g2 b | a2 f d2 f | g3 b3 | a3 f3", "jig",
          ("arp", "block"), "jig")
TUNES.append(t)

# ---------------------------------------------------------------- the alien world
t = Tune("Alien", "Lights of Another Sky", "E minor with a raised sixth, 4/4 at 108: pad intro, A, B in half "
         "time, breakdown, A to its height", "Em", "4/4", "1/4=108", 8, (98, 38, 4, 94), 25, (100, 100, 62, 70, 82))
t.section("pad intro", "Em A Em A",
          "z8 | z4 E2 B2 | e6 B2 | ^c8", "hold", ("rest", "block"), "none")
t.section("A", "Em A Em A C D Em A",
          "e3 g b2 e2 | ^c'3 a e2 c'2 | b3 g e2 g2 | a6 e2 |"
          "g3 e c2 e2 | f3 a d'2 a2 | g2 b2 e'2 b2 | ^c'6 e2", "pulse", ("arp", "block"), "pulse2")
t.section("B in half time", "C G D A C G D B",
          "e'4 c'2 g2 | d'4 b2 g2 | a4 f2 d2 | e6 z2 |"
          "e'4 g'2 e'2 | d'4 b2 d'2 | a2 d'2 f'2 a'2 | ^f'8", "half", ("block", "block"), "pulse")
t.section("breakdown", "Em Em A A",
          "z2 b2 e'2 b2 | z2 g2 b2 e2 | z2 ^c'2 e'2 a2 | e8", "hold", ("rest", "block"), "pulse")
t.section("A to its height", "Em A Em A C D Em B",
          "e'3 g' b'2 e'2 | ^c'3 e' a'2 e'2 | b'3 g' e'2 b2 | a6 e2 |"
          "g'3 e' c'2 g2 | f'3 d' a2 d'2 | e'2 b2 g2 e2 | ^f8", "pulse", ("arp", "block"), "pulse2")
TUNES.append(t)

# ---------------------------------------------------------------- the sea
t = Tune("Sea", "Under the Waves", "F major, 12/8 at 76 the dotted quarter: A, B in D minor, A to a close",
         "F", "12/8", "3/8=76", 12, (4, 35, 24, 89), 32, (100, 98, 62, 64, 72))
t.section("A", "F Dm Bb C F Dm Gm C",
          "c3 f2 a c'3 a3 | d3 f2 a d'6 | d'2 c' B2 d f3 d3 | e3 g2 c' g6 |"
          "c3 f2 a c'3 f'3 | d'2 c' a2 f d3 f3 | g3 B2 d g2 a b3 | c'6 g6", "sway", ("arp", "block"), "sway")
t.section("B in D minor", "Dm Dm Gm Gm Bb C F A",
          "a3 d'2 f' a'3 f'3 | d'3 a2 f d3 a3 | b3 d'2 g' b'3 g'3 | d'3 b2 g d3 b3 |"
          "d'3 f'2 d' b3 f3 | e3 g2 c' e'3 c'3 | c'3 a2 f c3 f3 | e6 ^c6", "sway2", ("arp", "block"), "sway2")
t.section("A to a close", "F Dm Bb C F Dm Gm C",
          "c'3 f'2 a' c''3 a'3 | a'3 f'2 d' a6 | f'2 d' b2 f d3 f3 | g3 c'2 e' g'6 |"
          "f'3 c'2 a f'3 c'3 | d'2 a f2 a d'3 f'3 | d'3 b2 g d3 b3 | c'12", "sway", ("arp", "block"), "sway")
TUNES.append(t)


def main():
    os.makedirs(OUT, exist_ok=True)
    for tune in TUNES:
        bars = tune.check()
        beats = {"4/4": 4, "3/4": 3, "6/8": 2, "12/8": 4}[tune.metre]
        seconds = bars * beats * 60.0 / float(tune.tempo.split("=")[1])
        if not 45 <= seconds <= 90:
            raise SystemExit("%s lasts %.1f s" % (tune.title, seconds))
        with open(os.path.join(OUT, tune.name + ".abc"), "w") as out:
            out.write(tune.abc())
        print("%s: %d bars, %.1f s" % (tune.name, bars, seconds))


if __name__ == "__main__":
    main()
