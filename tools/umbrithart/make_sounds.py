#!/usr/bin/env python3
"""Writes Umbrith's sound recipes (data/umbrith/Sounds/*.sox), the game's sound table in order,
in the town's cheerful voice: glockenspiel chimes, brassy honks, rubbery boings, splashes. The
build renders each recipe with sox. Run it after changing a recipe below and commit its output.

    python3 tools/umbrithart/make_sounds.py [DATA_DIR]    (default data/umbrith)
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
from soundkit import arpeggio, recipes_main, tone  # noqa: E402


SOUNDS = {
    "BonusBad": ("A bad bonus: a muted trumpet wah sliding down two notes.", [
        tone(0.18, "sawtooth 440:415", 0.12, "lowpass 1500 vol 0.4"),
        tone(0.34, "sawtooth 330:262", 0.28, "lowpass 1200 vol 0.4", 0.18),
        tone(0.34, "sine 165:131", 0.28, "vol 0.4", 0.18),
    ], "tremolo 9 40 reverb 20 50 40"),
    "BonusGood": ("A good bonus: a glockenspiel run up into a sparkle.",
                  arpeggio([1046.5, 1318.5, 1568, 2093], 0.05, 0.4, "sine", "vol 0.45")
                  + [tone(0.35, "sine 4186", 0.3, "vol 0.12", 0.15)], "reverb 25 50 40"),
    "BonusPoint": ("A point counted: a tiny bright coin tick.", [
        tone(0.06, "sine 1975.5", 0.05, "vol 0.5"),
        tone(0.06, "sine 2637", 0.05, "vol 0.25", 0.015),
    ], "reverb 10 30 20"),
    "BonusSpawn": ("A bonus falls from the sky: a slide whistle coming down.", [
        tone(0.42, "sine 2200:900", 0.2, "tremolo 22 20 vol 0.5"),
        tone(0.42, "sine 4400:1800", 0.2, "vol 0.12"),
    ], "reverb 20 40 30"),
    "CarHorn": ("A car horn: two brassy tones honking together.", [
        tone(0.32, "square 392", 0.06, "lowpass 2200 vol 0.4"),
        tone(0.32, "square 494", 0.06, "lowpass 2200 vol 0.4"),
    ], "overdrive 4 vol 0.7 reverb 10 30 20"),
    "CashRegister": ("A cash register: a drawer clunk and a bell.", [
        tone(0.08, "brownnoise", 0.06, "lowpass 1500"),
        tone(0.5, "sine 2637", 0.45, "vol 0.45", 0.06),
        tone(0.5, "sine 3951", 0.45, "vol 0.2", 0.06),
    ], "reverb 20 40 30"),
    "Death": ("Quib is hit: a crunchy thump and a squeak falling away.", [
        tone(0.2, "brownnoise", 0.16, "lowpass 900"),
        tone(0.18, "sine 160:50", 0.15),
        tone(0.5, "square 880:220", 0.4, "lowpass 2500 vol 0.3", 0.08),
    ], "reverb 20 40 30"),
    "Fly": ("Quib flies off: a rising whoosh with a bright whistle.", [
        tone(0.6, "pinknoise", 0.3, "bandpass 1200 800 vol 0.7"),
        tone(0.6, "sine 600:2400", 0.3, "vol 0.25"),
    ], "reverb 25 50 40"),
    "QuibHop": ("A hop: a short rubbery boing going up.", [
        tone(0.09, "sine 300:620", 0.06, "vol 0.6"),
        tone(0.06, "triangle 600:1240", 0.04, "vol 0.2"),
    ], "reverb 8 30 20"),
    "QuibSpin": ("A happy spin: a whirl sweeping up and down with a glockenspiel trill.", [
        tone(0.9, "sine 500:1500", 0.3, "tremolo 14 60 vol 0.45"),
        tone(0.9, "sine 1568", 0.6, "tremolo 11 90 vol 0.2", 0.2),
    ], "reverb 25 50 40"),
    "Splash": ("Quib falls in the river: a splash of noise and a bubble.", [
        tone(0.45, "whitenoise", 0.4, "highpass 500 lowpass 6000"),
        tone(0.15, "sine 140:60", 0.12),
        tone(0.12, "sine 500:1100", 0.1, "vol 0.3", 0.22),
    ], "reverb 30 50 50"),
    "MenuChange": ("A menu value changes: a soft two-note glockenspiel blip.", [
        tone(0.08, "sine 1568", 0.06, "vol 0.4"),
        tone(0.12, "sine 2093", 0.1, "vol 0.35", 0.05),
    ], "reverb 10 30 20"),
}


if __name__ == "__main__":
    recipes_main("umbrith", SOUNDS)
