"""ABC notation helpers the games' tune generators share: note names, chord symbols and the
reading of a written-out melody bar, all in eighths."""
import re

NAMES_SHARP = ["=C", "^C", "=D", "^D", "=E", "=F", "^F", "=G", "^G", "=A", "^A", "=B"]
NAMES_FLAT = ["=C", "_D", "=D", "_E", "=E", "=F", "_G", "=G", "_A", "=A", "_B", "=B"]
PC = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"=": 0, "^": 1, "_": -1, "^^": 2, "__": -2}
TOKEN = re.compile(r"(\[[^\]]*\]|[=_^]*[A-Ga-gz][,']*)(\d*)(/?)(\d*)")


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
