"""Sound recipes (".sox", data/README.md) built from synth layers, shared by the games' sound
generators: one layer, a run of notes, the mix of the layers, the writing of the recipes (which
numbers the layers' scratch files) and a generator's main."""
import collections
import os
import sys

N = "-n -r 44100 -b 16 -c 1"


Layer = collections.namedtuple("Layer", "length voice fade_out extra pad")


def tone(length, voice, fade_out, extra="", pad=0.0):
    """One synth layer: length seconds of the voice fading out over fade_out seconds, then the
    extra effects, the whole delayed by pad seconds. A recipe numbers its layers itself ($T1 on)."""
    return Layer(length, voice, fade_out, extra, pad)


def layer_line(out, layer):
    """The layer's sox command into scratch file out."""
    # Half level first, so that filters and the mix have headroom; the build normalises the peak.
    line = "%s %s synth %s %s vol 0.5 fade q 0.002 %s %s" % (N, out, layer.length, layer.voice, layer.length,
                                                              layer.fade_out)
    if layer.extra:
        line += " " + layer.extra
    if layer.pad:
        line += " pad %s" % layer.pad
    return line


def arpeggio(notes, step, last, voice="square", extra="lowpass 4000 vol 0.35"):
    """The layers of a run of notes (Hz), step seconds apart, the last held for last seconds."""
    layers = []
    for i, hz in enumerate(notes):
        held = last if i == len(notes) - 1 else step * 1.4
        layers.append(tone("%.3f" % held, "%s %s" % (voice, hz), "%.3f" % (held * 0.8), extra, round(i * step, 3)))
    return layers


def mix(count, effects="", volumes=None):
    """The layers mixed with headroom, the effects, then the peak brought up to -1.5 dBFS."""
    parts = " ".join("-v %s $T%d" % ((volumes or {}).get(i + 1, 0.7), i + 1) for i in range(count))
    effects = (effects + " gain -n -1.5").strip()
    return "-m %s $OUT %s" % (parts, effects) if count > 1 else "$T1 $OUT %s" % effects


def recipes_write(folder, sounds):
    """Each sound (name -> (comment, layers, effects)) as folder/<name>.sox, its layers made into
    scratch files $T1, $T2, ... in their order and mixed."""
    os.makedirs(folder, exist_ok=True)
    for name, (comment, layers, effects) in sounds.items():
        lines = ["# " + comment] + [layer_line("$T%d" % (i + 1), layer) for i, layer in enumerate(layers)]
        lines.append(mix(len(layers), effects))
        with open(os.path.join(folder, name + ".sox"), "w") as out:
            out.write("\n".join(lines) + "\n")


def recipes_main(game, sounds):
    """recipes_write into <data>/Sounds, data being the script's argument, else data/<game>."""
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data", game)
    recipes_write(os.path.join(data, "Sounds"), sounds)
