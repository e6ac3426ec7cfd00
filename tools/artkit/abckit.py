"""ABC notation helpers the games' tune generators share: note names, key signatures, chord
symbols, the reading of a written-out melody bar, all in eighths, BandTune, a tune of sections
whose bass, chords and drums are made from a chord per bar, and revoice, a shared tune given a
game's band; and the writing of tunes."""
import os
import re

NAMES_SHARP = ["=C", "^C", "=D", "^D", "=E", "=F", "^F", "=G", "^G", "=A", "^A", "=B"]
NAMES_FLAT = ["=C", "_D", "=D", "_E", "=E", "=F", "_G", "=G", "_A", "=A", "_B", "=B"]
PC = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"=": 0, "^": 1, "_": -1, "^^": 2, "__": -2}
TOKEN = re.compile(r"(\[[^\]]*\]|[=_^]*[A-Ga-gz][,']*)(\d*)(/?)(\d*)")
COMMON_MUSIC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../data/common/Music")


def abc_name(midi, flats):
    name = (NAMES_FLAT if flats else NAMES_SHARP)[midi % 12]
    octave = midi // 12 - 5  # 0: the octave from middle C
    acc, letter = name[0], name[1]
    if octave >= 1:
        return acc + letter.lower() + "'" * (octave - 1)
    return acc + letter + "," * (-octave)


def chord_parser(qualities):
    """A chord_parse(symbol) answering (root pitch class, intervals) for symbols such as "Bbm",
    the suffixes being the keys of qualities (suffix -> intervals)."""
    suffixes = "|".join(re.escape(s) for s in sorted(qualities, key=len, reverse=True))
    pattern = re.compile(r"([A-G])([b#]?)(%s)$" % suffixes)

    def chord_parse(symbol):
        m = pattern.match(symbol)
        root = PC[m.group(1)] + {"": 0, "b": -1, "#": 1}[m.group(2)]
        return root % 12, qualities[m.group(3)]
    return chord_parse


# Chord symbols' suffixes and the chord's intervals from its root.
CHORD_QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11), "m7": (0, 3, 7, 10),
                   "sus": (0, 5, 7), "add9": (0, 4, 7, 14)}
chord_parse = chord_parser(CHORD_QUALITIES)

# A major key's place on the circle of fifths (sharps above 0, flats below) by its letter.
FIFTHS = {"F": -1, "C": 0, "G": 1, "D": 2, "A": 3, "E": 4, "B": 5}


def key_fifths(key):
    """The number of sharps (above 0) or flats (below 0) of a key such as "Bb", "F#m" or "Dm"."""
    fifths = FIFTHS[key[0]] + 7 * {"#": 1, "b": -1}.get(key[1:2], 0)
    return fifths - 3 if key.endswith("m") else fifths


def key_signature(key):
    """The key's sharpened or flattened letters (letter -> shift)."""
    fifths = key_fifths(key)
    if fifths >= 0:
        return {letter: 1 for letter in "FCGDAEB"[:fifths]}
    return {letter: -1 for letter in "BEADGCF"[:-fifths]}


def key_flats(key):
    """Whether the key is written with flats (its generated notes are named with flats too)."""
    return key_fifths(key) < 0


def length(num, slash, den):
    value = float(num) if num else 1.0
    if slash:
        value /= float(den) if den else 2.0
    return value


def melody_events(bar, signature):
    """(start, length, midi or None) of each note of one bar, in eighths, and the bar's length;
    signature: the key's sharpened or flattened letters (letter -> shift)."""
    out, t, accidentals = [], 0.0, {}
    for m in TOKEN.finditer(bar):
        note, num, slash, den = m.groups()
        d = length(num, slash, den)
        if note[0] == "z":
            out.append((t, d, None))
        else:
            acc = re.match(r"[=_^]*", note).group(0)
            letter = note[len(acc)]
            octave = (1 if letter.islower() else 0) + note.count("'") - note.count(",")
            base = 60 + PC[letter.upper()] + 12 * octave
            key_name = letter.upper() + str(octave)
            if acc:
                accidentals[key_name] = ACCIDENTALS[acc]
            out.append((t, d, base + accidentals.get(key_name, signature.get(letter.upper(), 0))))
        t += d
    return out, t


def revoice(text, number, title, tempo, programs, kit, lead_name):
    """A shared tune (text) re-voiced: its X: number, its title line, its tempo, the programs of
    voices 1 to 3 (voice -> program), the drum kit of voice 4 and the lead's name in its comment."""
    out = []
    voice = None
    for i, line in enumerate(text.split("\n")):
        if line.startswith("X:"):
            line = "X:%d" % number
        elif line.startswith("T:"):
            line = "T:" + title
        elif line.startswith("Q:"):
            line = re.sub(r"=\d+", "=%d" % tempo, line)
        elif line.startswith("% ") and i < 4 and " at " in line:
            line = re.sub(r" at \d+", " at %d" % tempo, line)
        elif line.startswith("V:"):
            voice = int(line[2:].split()[0])
        elif line.startswith("%%MIDI program") and voice in programs:
            line = "%%%%MIDI program %d" % programs[voice]
        elif line.startswith("%%MIDI program") and voice == 4:
            continue  # the kit is set after the channel line
        elif voice == 1 and line.startswith("% ") and ("General MIDI" in line or re.search(r"\(\d+\)$", line)):
            line = "% " + lead_name
        out.append(line)
        if line.startswith("%%MIDI channel 10"):
            out.append("%%%%MIDI program %d" % kit)
    return "\n".join(out)


def fmt_len(d):
    """An ABC note length in eighths (L:1/8): "" for one, "3" for three, "3/2" for a dotted one."""
    if d == 1:
        return ""
    if d == int(d):
        return str(int(d))
    return "%d/2" % int(d * 2)


def bar_rows(bars):
    """The bars of one part as lines of four."""
    return [" | ".join(bars[k:k + 4]) + " |" for k in range(0, len(bars), 4)]


# Bass patterns by name: (step from the root, eighths), the step "fifth", "octave" or "third" of the
# chord, None for a rest; "stop" fills the bar after its first note.
BASS_PATTERNS = {
    "hold": [("root", None)],
    "walk": [("root", 2), ("fifth", 2), ("octave", 2), ("fifth", 2)],
    "drive": [("root", 1), ("root", 1), ("fifth", 1), ("root", 1), ("octave", 1), ("root", 1), ("fifth", 1),
              ("third", 1)],
    "half": [("root", 3), ("root", 1), ("fifth", 4)],
    "gallop": [("root", 2), ("root", 1), ("fifth", 2), ("fifth", 1)],
    "gallop2": [("root", 3), ("fifth", 2), ("octave", 1)],
    "polka": [("root", 2), (None, 2), ("fifth", 2), (None, 2)],
    "shuffle": [("root", 2), ("root", 1), ("third", 2), ("fifth", 1), ("octave", 2), ("fifth", 1), ("third", 2),
                ("fifth", 1)],
    "waltz": [("root", 2), (None, 2), ("fifth", 2)],
    "waltz2": [("root", 2), ("third", 2), ("fifth", 2)],
    "stop": [("root", 3), (None, None)],
}


# A drum kit's bars by metre and style ("hats", "ride", "polka", "half", "toms", "quiet" in 4/4;
# "waltz", "waltz2", "ride", "quiet" in 3/4; "shuffle", "brush", "stop", "quiet" in 12/8), each
# metre with its "fill".
BAND_DRUMS = {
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


class BandTune:
    """A tune of sections, a chord and a written-out melody bar each, with a bass style, a drum style
    and a style of the game's own per section; the bass, the chord voice and the drums are made
    from them. By default a band of three plays it (lead_voices: the programs lead, bass and
    chords at their volumes); a game's tune may derive from it with voices of its own. drums: the
    kit's bars (metre -> style -> bar, with a "fill" per metre; band_drums adds a game's styles).
    The key (such as "Bb" or "Em") gives the signature and whether notes are named with flats.

    check() compares every melody note with the bass note under it and the bar's chord: a
    semitone, major seventh or minor ninth between them stops the script, naming the tune and bar.
    """

    def __init__(self, game, number, title, comment, key, metre, tempo, bar_len, lead, chords, kit, drum_volume=84,
                 bass=None, drums=BAND_DRUMS, volumes=(100, 100, 62)):
        self.game, self.number, self.title, self.comment, self.key = game, number, title, comment, key
        self.metre, self.tempo, self.bar_len, self.kit, self.drum_volume = metre, tempo, bar_len, kit, drum_volume
        self.lead, self.bass, self.chords, self.volumes = lead, bass, chords, volumes
        self.signature, self.flats, self.chord_parse = key_signature(key), key_flats(key), chord_parse
        self.drums = drums
        self.sections = []  # (name, [(chord, melody bar)], bass style, drum style, own style)

    def section(self, name, chords, melody, bass, drums, own):
        bars = melody.split("|")
        chords = chords.split()
        assert len(bars) == len(chords), (self.title, name, len(bars), len(chords))
        self.sections.append((name, list(zip(chords, [b.strip() for b in bars])), bass, drums, own))

    # ---------------------------------------------------------------- accompaniment

    def bass_bar(self, chord, style):
        """The bar's bass notes [(midi or None, eighths)] and their ABC."""
        root, q = self.chord_parse(chord)
        r = 36 + root if root >= 4 else 48 + root  # E,, to D,
        steps = {"root": r, "fifth": r + 7, "octave": r + 12, "third": r + q[1], None: None}
        pattern = BASS_PATTERNS[style]
        used = sum(d for _, d in pattern if d is not None)
        notes = [(steps[s], self.bar_len - used if d is None else d) for s, d in pattern]
        assert sum(d for _, d in notes) == self.bar_len, (style, self.bar_len)
        text = " ".join(("z" if m is None else abc_name(m, self.flats)) + fmt_len(d) for m, d in notes)
        return notes, text

    def chord_bar(self, chord, style):
        """The chord's triad between G, and F# held ("hold"), stopped after three eighths ("stop"),
        on the off-beats ("pah") or on beats two and three ("waltz")."""
        root, q = self.chord_parse(chord)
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
        """The style's bar, the fill when last, a crash on the first note when first."""
        bar = self.drums[self.metre][style if not last else "fill"]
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
        """The number of bars, once every bar lasts bar_len and no melody note clashes."""
        bar_index = 0
        for name, bars, bass, _, _ in self.sections:
            for chord, melody in bars:
                bar_index += 1
                events, total = melody_events(melody, self.signature)
                assert abs(total - self.bar_len) < 1e-6, "%s: bar %d (%s) lasts %s" % (self.title, bar_index, name, total)
                bass_notes, _ = self.bass_bar(chord, bass)
                t = 0.0
                spans = []
                for m, d in bass_notes:
                    spans.append((t, t + d, m))
                    t += d
                root, quality = self.chord_parse(chord)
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

    def voices(self):
        """[(name, program, volume, bar(section, index) -> ABC)] of the pitched voices."""
        return self.lead_voices(self.lead, self.bass, self.chords, self.volumes)

    def lead_voices(self, lead, bass, chords, volumes=(100, 100, 62)):
        """The voices of a band of three (programs lead, bass, chords; their volumes): the melody,
        the bass in each section's bass style and the chord voice in its own style, stopping
        where the bass stops."""
        return [("Melody", lead, volumes[0], lambda s, i: s[1][i][1]),
                ("Bass", bass, volumes[1], lambda s, i: self.bass_bar(s[1][i][0], s[2])[1]),
                ("Chords", chords, volumes[2],
                 lambda s, i: self.chord_bar(s[1][i][0], "stop" if s[2] == "stop" else s[4]))]

    def abc(self):
        """The tune's ABC text and its number of bars."""
        bars = self.check()
        out = ["X:%d" % self.number, "T:%s %d: %s" % (self.game, self.number, self.title), "%% %s" % self.comment,
               "M:%s" % self.metre, "L:1/8", "Q:%s" % self.tempo, "K:%s" % self.key]
        voices = self.voices()
        for v, (vname, program, volume, bar) in enumerate(voices, 1):
            out.append('V:%d name="%s"' % (v, vname))
            out.append("%%%%MIDI program %d" % program)
            out.append("%%%%MIDI control 7 %d" % volume)
            for section in self.sections:
                out.append("%% %s" % section[0])
                out.extend(bar_rows([bar(section, i) for i in range(len(section[1]))]))
        out.append('V:%d name="Drums"' % (len(voices) + 1))
        out.append("%%MIDI channel 10")
        out.append("%%%%MIDI program %d" % self.kit)
        out.append("%%%%MIDI control 7 %d" % self.drum_volume)
        for s, (name, section, _, drums, _) in enumerate(self.sections):
            out.append("%% %s" % name)
            out.extend(bar_rows([self.drum_bar(drums, i == 0 and s > 0, i == len(section) - 1)
                                 for i in range(len(section))]))
        return "\n".join(out) + "\n", bars


def band_drums(styles):
    """BAND_DRUMS with a game's own styles (metre -> style -> bar) added."""
    drums = {metre: dict(bars) for metre, bars in BAND_DRUMS.items()}
    for metre, bars in styles.items():
        drums.setdefault(metre, {}).update(bars)
    return drums


def tune_write(folder, name, tune):
    """Writes the tune (BandTune) as folder/<name>.abc and says its length in bars."""
    os.makedirs(folder, exist_ok=True)
    text, bars = tune.abc()
    with open(os.path.join(folder, name + ".abc"), "w") as out:
        out.write(text)
    print("%s: %d bars" % (name, bars))


def write_tunes(out_dir, tunes, name="Background"):
    """Writes each tune as "<name><number>.abc" under out_dir and says its length in bars."""
    for tune in tunes:
        tune_write(out_dir, "%s%d" % (name, tune.number), tune)


def revoiced_write(folder, name, source, number, title, tempo, programs, kit, lead_name):
    """The family's shared tune "Background<source>" (data/common/Music) re-voiced (revoice: its
    number, title, tempo, programs of voices 1 to 3, kit and lead's name) as folder/<name>.abc."""
    with open(os.path.join(COMMON_MUSIC, "Background%d.abc" % source)) as shared:
        text = shared.read()
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".abc"), "w") as out:
        out.write(revoice(text, number, title, tempo, programs, kit, lead_name))
