"""A tune written as a melody over a chord per bar, from which the bass and the chord voice are
made in each section's own pattern, with a drum part of a pattern per section, a fill in each
section's last bar and a crash after it; written out as ABC (data/README.md) after every melody
note has been checked against the bass under it and the bar's chord (a semitone, major seventh or
minor ninth between them stops the generator, naming the tune and the bar). Shared by the games'
tune generators."""
import re

from abckit import abc_name, chord_parser, melody_events

QUALITY = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}
# The keys' sharpened or flattened letters.
KEYS = {"C": {}, "F": {"B": -1}, "G": {"F": 1}, "D": {"F": 1, "C": 1}, "Bb": {"B": -1, "E": -1},
        "Eb": {"B": -1, "E": -1, "A": -1}, "A": {"F": 1, "C": 1, "G": 1}, "Dm": {"B": -1}, "Am": {},
        "Em": {"F": 1}, "Gm": {"B": -1, "E": -1}}
FLAT_KEYS = ("F", "Dm", "Bb", "Eb", "Gm")
chord_parse = chord_parser(QUALITY)


def fmt_len(d):
    if d == 1:
        return ""
    if d == int(d):
        return str(int(d))
    return "%d/2" % int(d * 2)


class Tune:
    """game names the tune's title ("Pellivar 1: ..."); bass is the bass voice's program (counted
    from 0, as abc2midi does)."""

    def __init__(self, game, bass, number, title, comment, key, metre, tempo, bar_len, lead, chords, kit,
                 drum_volume=84):
        self.game, self.bass = game, bass
        self.number, self.title, self.comment, self.key = number, title, comment, key
        self.metre, self.tempo, self.bar_len = metre, tempo, bar_len
        self.lead, self.chords, self.kit, self.drum_volume = lead, chords, kit, drum_volume
        self.flats = key in FLAT_KEYS
        self.sections = []  # (name, [(chord, melody bar)], bass style, drum style, chord style)

    def section(self, name, chords, melody, bass, drums, comp):
        bars = melody.split("|")
        chords = chords.split()
        assert len(bars) == len(chords), (self.title, name, len(bars), len(chords))
        self.sections.append((name, list(zip(chords, [b.strip() for b in bars])), bass, drums, comp))

    # ---------------------------------------------------------------- accompaniment

    def bass_bar(self, chord, style):
        root, q = chord_parse(chord)
        r = 36 + root if root >= 4 else 48 + root  # E,, to D,
        fifth, octave, third = r + 7, r + 12, r + q[1]
        L = self.bar_len
        patterns = {
            "hold": [(r, L)],
            "walk": [(r, 2), (fifth, 2), (octave, 2), (fifth, 2)],
            "drive": [(r, 1), (r, 1), (fifth, 1), (r, 1), (octave, 1), (r, 1), (fifth, 1), (third, 1)],
            "polka": [(r, 2), (None, 2), (fifth, 2), (None, 2)],
            "half": [(r, 3), (r, 1), (fifth, 4)],
            "shuffle": [(r, 2), (r, 1), (third, 2), (fifth, 1), (octave, 2), (fifth, 1), (third, 2), (fifth, 1)],
            "waltz": [(r, 2), (None, 2), (fifth, 2)],
            "waltz2": [(r, 2), (third, 2), (fifth, 2)],
            "stop": [(r, 3), (None, L - 3)],
        }
        notes = patterns[style]
        assert sum(d for _, d in notes) == L, (style, L)
        text = " ".join(("z" if m is None else abc_name(m, self.flats)) + fmt_len(d) for m, d in notes)
        return notes, text

    def chord_bar(self, chord, style):
        root, q = chord_parse(chord)
        base = 55 + (root - 7) % 12  # root between G, and F#
        c = "[" + "".join(abc_name(base + i, self.flats) for i in q[:3]) + "]"
        L = self.bar_len
        if style == "stop":
            return c + "3 z" + fmt_len(L - 3)
        if style == "pah":
            beat = 3 if L == 12 else 2
            return " ".join(("z" if k % 2 == 0 else c) + fmt_len(beat) for k in range(L // beat))
        if style == "waltz":
            return "z2 %s2 %s2" % (c, c)
        return c + fmt_len(L)

    def drum_bar(self, style, first, last):
        bar = DRUMS[self.metre][style if not last else "fill"]
        if first:
            head = bar.split(" ", 1)
            if head[0].startswith("["):
                bar = "[^C," + head[0][1:] + (" " + head[1] if len(head) > 1 else "")
            else:
                m = re.match(r"([=_^]*[A-G][,']*)(\S*)", head[0])
                bar = "[^C,%s]%s" % (m.group(1), m.group(2)) + (" " + head[1] if len(head) > 1 else "")
        return bar

    # ---------------------------------------------------------------- output and checks

    def check(self):
        bar_index = 0
        for name, bars, bass, _, _ in self.sections:
            for chord, melody in bars:
                bar_index += 1
                events, total = melody_events(melody, KEYS[self.key])
                assert abs(total - self.bar_len) < 1e-6, "%s: bar %d (%s) lasts %s" % (self.title, bar_index, name, total)
                bass_notes, _ = self.bass_bar(chord, bass)
                t = 0.0
                spans = []
                for m, d in bass_notes:
                    spans.append((t, t + d, m))
                    t += d
                root, quality = chord_parse(chord)
                chord_tones = {(root + i) % 12 for i in quality[:3]}
                for start, d, m in events:
                    if m is None:
                        continue
                    assert all((m - p) % 12 not in (1, 11) for p in chord_tones), \
                        "%s: bar %d (%s): melody %d against the chord %s" % (self.title, bar_index, name, m, chord)
                    for b0, b1, b in spans:
                        if b is not None and start < b1 and start + d > b0:
                            assert abs(m - b) % 12 not in (1, 11), "%s: bar %d (%s): melody %d over bass %d" % (
                                self.title, bar_index, name, m, b)
        return bar_index

    def abc(self):
        bars = self.check()
        out = ["X:%d" % self.number, "T:%s %d: %s" % (self.game, self.number, self.title), "%% %s" % self.comment,
               "M:%s" % self.metre, "L:1/8", "Q:%s" % self.tempo, "K:%s" % self.key]
        voices = [("Melody", self.lead, 100), ("Bass", self.bass, 100), ("Chords", self.chords, 62)]
        for v, (vname, program, volume) in enumerate(voices, 1):
            out.append('V:%d name="%s"' % (v, vname))
            out.append("%%%%MIDI program %d" % program)
            out.append("%%%%MIDI control 7 %d" % volume)
            for name, section, bass, drums, comp in self.sections:
                out.append("%% %s" % name)
                line = []
                for chord, melody in section:
                    if v == 1:
                        line.append(melody)
                    elif v == 2:
                        line.append(self.bass_bar(chord, bass)[1])
                    else:
                        line.append(self.chord_bar(chord, "stop" if bass == "stop" else comp))
                out.extend(" | ".join(line[k:k + 4]) + " |" for k in range(0, len(line), 4))
        out.append('V:4 name="Drums"')
        out.append("%%MIDI channel 10")
        out.append("%%%%MIDI program %d" % self.kit)
        out.append("%%%%MIDI control 7 %d" % self.drum_volume)
        first_section = True
        for name, section, _, drums, _ in self.sections:
            out.append("%% %s" % name)
            line = [self.drum_bar(drums, i == 0 and not first_section, i == len(section) - 1)
                    for i in range(len(section))]
            first_section = False
            out.extend(" | ".join(line[k:k + 4]) + " |" for k in range(0, len(line), 4))
        return "\n".join(out) + "\n", bars


DRUMS = {
    "4/4": {
        "hats": "[=C,,^F,,] ^F,, [=D,,^F,,] ^F,, [=C,,^F,,] [=C,,^F,,] [=D,,^F,,] ^F,,",
        "ride": "[=C,,_E,] _E, [=D,,_E,] _E, [=C,,_E,] [=C,,_E,] [=D,,_E,] [=D,,_E,]",
        "polka": "=C,, ^F,, =D,, ^F,, =C,, ^F,, =D,, [=D,,^F,,]",
        "half": "[=C,,^F,,] ^F,, ^F,, ^F,, [=D,,^F,,] ^F,, ^F,, [=C,,^F,,]",
        "toms": "[=C,,=A,,] =A,, =F,, =A,, [=C,,=D,] =C, =A,, =F,,",
        "quiet": "^F,,2 ^F,,2 ^F,,2 ^F,,2",
        "fill": "=D,, =D,, =C, =C, =A,,/ =A,,/ =A,,/ =A,,/ =F,,/ =F,,/ =F,,/ =F,,/",
    },
    "3/4": {
        "waltz": "=C,,2 ^F,,2 ^F,,2",
        "waltz2": "[=C,,^F,,] ^F,, [=D,,^F,,] ^F,, [=D,,^F,,] ^F,,",
        "ride": "[=C,,_E,]2 _E,2 [=D,,_E,] _E,",
        "quiet": "^F,,2 ^F,,2 ^F,,2",
        "fill": "=D,, =D,, =C, =C, =A,,/ =A,,/ =F,,/ =F,,/",
    },
    "12/8": {
        "shuffle": "[=C,,_E,]2 _E, [=D,,_E,]2 _E, [=C,,_E,]2 [=C,,_E,] [=D,,_E,]2 _E,",
        "brush": "[=C,,^F,,]2 ^F,, [=D,,^F,,]2 ^F,, [=C,,^F,,]2 ^F,, [=D,,^F,,]2 =D,,",
        "stop": "[=C,,=D,,]3 z9",
        "quiet": "^F,,3 ^F,,3 ^F,,3 ^F,,3",
        "fill": "=D,,2 =D,, =D,,2 =C, =A,,2 =A,, =F,, =F,, =F,,",
    },
}
