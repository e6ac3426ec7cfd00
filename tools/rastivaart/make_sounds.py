#!/usr/bin/env python3
"""Writes Rastiva's sound recipes (data/rastiva/Sounds/*.sox), the game's twenty sounds, in the
game's light sunset voice: vibraphone-like bells, whistles sliding up and down, soft boings and
puffs. The build renders each recipe with sox. Run it after changing a recipe below and commit its
output.

    python3 tools/rastivaart/make_sounds.py [DATA_DIR]    (default data/rastiva)
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
from soundkit import arpeggio, recipes_main, tone  # noqa: E402

BELL = "tremolo 6 30 lowpass 6000"


def bell(length, hz, pad=0.0, level=0.5):
    """A vibraphone-like note (two layers): a sine with a soft octave partial and a slow tremolo."""
    return [tone(length, "sine %s" % hz, length * 0.9, "%s vol %s" % (BELL, level), pad),
            tone(length * 0.6, "sine %s" % (hz * 4), length * 0.5, "vol %s" % (level * 0.25), pad)]


SOUNDS = {
    "CubeDowngrade": ("A cube empties again: a bell note bending down with a dull thud.", [
        tone(0.32, "sine 784:523", 0.28, BELL),
        tone(0.12, "triangle 180:90", 0.1),
    ], "reverb 20 50 40"),
    "CubeHalfUpgrade": ("A star half filled: one bright bell note.",
                        bell(0.3, 880), "reverb 20 50 40"),
    "CubeUpgrade": ("A cube filled: two quick rising bell notes.",
                    bell(0.12, 784) + bell(0.32, 1174.7, 0.08), "reverb 25 50 40"),
    "EatClock": ("An hourglass caught: a ticking clock wound up under a rising whistle.", [
        tone(0.02, "square 2400", 0.015, "vol 0.4"),
        tone(0.02, "square 2000", 0.015, "vol 0.4", 0.12),
        tone(0.02, "square 2400", 0.015, "vol 0.4", 0.24),
        tone(0.45, "sine 900:1800", 0.3, "vol 0.4", 0.05),
    ], "reverb 20 50 40"),
    "EatRedEnemy": ("A foe gobbled: a wet chomp and a happy rising blip.", [
        tone(0.06, "whitenoise", 0.05, "bandpass 700 300 vol 0.7"),
        tone(0.08, "square 300:160", 0.06, "lowpass 1500 vol 0.5"),
        tone(0.14, "sine 660:1320", 0.1, "vol 0.4", 0.09),
    ], "reverb 15 40 30"),
    "EscKey": ("Escape: a soft low click.", [
        tone(0.05, "sine 440:330", 0.04),
    ], "reverb 10 30 20"),
    "ExtraLife": ("An extra life: a vibraphone arpeggio up into a held chord.",
                  arpeggio([523.3, 659.3, 784, 1046.5, 1318.5], 0.07, 0.5, "sine", BELL + " vol 0.45"),
                  "reverb 30 50 50"),
    "GameOver": ("The game is over: three slow falling bell notes over a low hum.",
                 bell(0.4, 659.3) + bell(0.4, 523.3, 0.35) + bell(0.8, 392, 0.7) +
                 [tone(1.4, "sine 98", 1.0, "vol 0.3")],
                 "reverb 40 50 60"),
    "GameStart": ("A level begins: a whistle sliding up and a bright vibraphone run into a chord.",
                  arpeggio([523.3, 659.3, 784, 1046.5], 0.09, 0.6, "sine", BELL + " vol 0.45") +
                  [tone(0.3, "sine 600:1200", 0.1, "vol 0.35")],
                  "reverb 30 50 50"),
    "NewClock": ("An hourglass drops in: a soft tick-tock and a chime.", [
        tone(0.03, "square 1800", 0.02, "lowpass 4000 vol 0.4"),
        tone(0.03, "square 1400", 0.02, "lowpass 4000 vol 0.4", 0.15),
        tone(0.4, "sine 1568", 0.35, BELL + " vol 0.35", 0.3),
    ], "reverb 25 50 40"),
    "NewGreenEnemy": ("A green hopper drops in: a springy rising boing.", [
        tone(0.28, "sine 180:520", 0.2, "tremolo 18 60"),
        tone(0.2, "triangle 360:1040", 0.15, "vol 0.3"),
    ], "reverb 15 40 30"),
    "NewRedEnemy": ("A red imp drops in: a cheeky two-note raspberry.", [
        tone(0.1, "sawtooth 330", 0.08, "lowpass 1800 vol 0.4"),
        tone(0.16, "sawtooth 247:220", 0.12, "lowpass 1600 vol 0.4", 0.11),
    ], "tremolo 30 50 reverb 15 40 30"),
    "NewPinkEnemy": ("A pink jelly drops in: a wobbly bloop.", [
        tone(0.3, "sine 300:600", 0.25, "tremolo 12 70"),
        tone(0.3, "sine 600:900", 0.25, "vol 0.25"),
    ], "reverb 20 50 40"),
    "NewRock": ("A rock drops in: a low rumble and a thump.", [
        tone(0.35, "brownnoise", 0.3, "lowpass 600"),
        tone(0.18, "sine 110:50", 0.15, "", 0.15),
    ], "reverb 20 50 40"),
    "Platform": ("The escape platform lifts off: a shimmering whoosh rising.", [
        tone(0.9, "pinknoise", 0.5, "highpass 600 lowpass 5000 vol 0.4"),
        tone(0.9, "sine 400:1600", 0.5, "tremolo 10 40 vol 0.4"),
        tone(0.6, "sine 1200:2400", 0.4, "vol 0.2", 0.3),
    ], "phaser 0.8 0.74 3 0.4 0.5 -t reverb 30 50 50"),
    "PlayerDie": ("The hopper is caught: a dizzy whistle falling and a puff.", [
        tone(0.7, "sine 1400:300", 0.5, "tremolo 14 60 vol 0.5"),
        tone(0.2, "whitenoise", 0.18, "lowpass 1500 vol 0.4", 0.55),
    ], "reverb 25 50 40"),
    "PlayerFall": ("The hopper falls off the pyramid: a long falling whistle and a splash.", [
        tone(1.1, "sine 1600:200", 0.4, "vol 0.5"),
        tone(0.4, "whitenoise", 0.35, "lowpass 2500 vol 0.5", 1.0),
        tone(0.15, "sine 120:60", 0.12, "", 1.0),
    ], "reverb 30 50 50"),
    "PlayerJump": ("A hop: a short soft rising boing.", [
        tone(0.11, "sine 300:620", 0.08),
        tone(0.08, "triangle 600:1240", 0.06, "vol 0.2"),
    ], "reverb 8 30 20"),
    "PlayerWin": ("A pyramid cleared: a vibraphone fanfare with a whistle on top.",
                  arpeggio([523.3, 659.3, 784, 1046.5, 784, 1046.5, 1318.5], 0.1, 0.8, "sine", BELL + " vol 0.45") +
                  [tone(0.8, "sine 2093:2637", 0.6, "tremolo 7 30 vol 0.2", 0.6)],
                  "reverb 35 50 50"),
    "RedEnemyJump": ("A stuck red imp stamps: a short low boing.", [
        tone(0.1, "sine 200:120", 0.08),
        tone(0.05, "whitenoise", 0.04, "lowpass 800 vol 0.4"),
    ], "reverb 10 30 20"),
}


if __name__ == "__main__":
    recipes_main("rastiva", SOUNDS)
