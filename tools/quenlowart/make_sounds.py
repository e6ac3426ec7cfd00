#!/usr/bin/env python3
"""Writes Quenlow's sound recipes (data/quenlow/Sounds/*.sox), the game's sound table in order,
in the neon arcade voice of the game: square and saw synths, glassy cracks, soft thumps. The build
renders each recipe with sox. Run it after changing a recipe below and commit its output.

    python3 tools/quenlowart/make_sounds.py [DATA_DIR]    (default data/quenlow)
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
from soundkit import arpeggio, recipes_main, tone  # noqa: E402


SOUNDS = {
    "Bonus": ("A bonus caught: a bright two-step chirp rising into a sparkle.", [
        tone(0.07, "square 880:1320", 0.05, "lowpass 5000 vol 0.35"),
        tone(0.16, "square 1320:1760", 0.12, "lowpass 5000 vol 0.35", 0.06),
        tone(0.3, "sine 2640:3520", 0.25, "vol 0.15", 0.08),
    ], "reverb 20 50 40"),
    "DestroyBlock": ("A block breaks: a glassy crack over a short falling pop.", [
        tone(0.18, "whitenoise", 0.16, "highpass 1800 lowpass 9000 vol 0.6"),
        tone(0.12, "square 1400:500", 0.1, "lowpass 3500 vol 0.35"),
        tone(0.09, "sine 300:90", 0.07),
    ], "reverb 15 40 30"),
    "DowngradeBlock": ("A strong block cracks: a dull metal clank with a falling ring.", [
        tone(0.05, "whitenoise", 0.04, "bandpass 900 400 vol 0.7"),
        tone(0.3, "sine 620:560", 0.28, "vol 0.4"),
        tone(0.3, "sine 1530:1400", 0.28, "vol 0.2"),
        tone(0.1, "triangle 200:120", 0.08),
    ], "reverb 20 50 40"),
    "EnemyExplode": ("An enemy pops: a burst of filtered noise over a low thump and a zap.", [
        tone(0.4, "whitenoise", 0.36, "lowpass 2200 highpass 120"),
        tone(0.25, "sine 150:40", 0.22),
        tone(0.12, "sawtooth 1200:200", 0.1, "lowpass 3000 vol 0.3"),
    ], "overdrive 6 vol 0.6 reverb 25 40 40"),
    "ExtraLife": ("An extra life: a quick square arpeggio up two octaves into a held major chord.",
                  arpeggio([523.3, 659.3, 784, 1046.5, 1318.5, 1568], 0.06, 0.45), "reverb 25 50 40"),
    "GameOver": ("A ball is lost: a saw voice sliding down three notes with a wah.", [
        tone(0.22, "sawtooth 392:370", 0.18, "lowpass 1800 vol 0.4"),
        tone(0.22, "sawtooth 330:311", 0.18, "lowpass 1600 vol 0.4", 0.22),
        tone(0.5, "sawtooth 262:196", 0.42, "lowpass 1400 vol 0.4", 0.44),
        tone(0.5, "sine 131:98", 0.42, "vol 0.5", 0.44),
    ], "tremolo 7 40 reverb 25 50 40"),
    "GameStart": ("A ball sits on the paddle: a rising brassy run into a held fifth.",
                  arpeggio([392, 523.3, 659.3, 784], 0.08, 0.55, "sawtooth", "lowpass 2600 vol 0.35")
                  + [tone(0.55, "sawtooth 1174.7", 0.45, "lowpass 2600 vol 0.25", 0.24)],
                  "chorus 0.6 0.9 50 0.4 0.25 2 -t reverb 30 50 50"),
    "GetWeapon": ("The gun charges: a fast rising sweep ending on a click.", [
        tone(0.35, "sawtooth 220:1760", 0.1, "lowpass 4000 vol 0.35"),
        tone(0.04, "square 2400", 0.03, "vol 0.3", 0.33),
    ], "phaser 0.8 0.74 3 0.4 0.5 -t reverb 15 40 30"),
    "HitPaddle": ("The ball meets the paddle: a short rubbery pong.", [
        tone(0.11, "sine 660:520", 0.09),
        tone(0.06, "square 1320:1040", 0.05, "lowpass 3000 vol 0.2"),
    ], "reverb 10 30 20"),
    "IndestructableBlock": ("The ball bounces off a steel block: a bright metal ting.", [
        tone(0.25, "sine 1480", 0.23, "vol 0.45"),
        tone(0.18, "sine 3890", 0.16, "vol 0.25"),
        tone(0.03, "whitenoise", 0.025, "highpass 3000 vol 0.5"),
    ], "reverb 15 40 30"),
    "PlatformExplode": ("A platform blows: a long deep blast with crackle.", [
        tone(0.6, "brownnoise", 0.5, "lowpass 900"),
        tone(0.45, "sine 110:35", 0.4),
        tone(0.5, "whitenoise", 0.45, "highpass 2500 vol 0.25", 0.05),
    ], "overdrive 10 vol 0.5 reverb 40 50 60"),
    "Weapon": ("The paddle's gun fires: a short falling laser zap.", [
        tone(0.12, "square 1800:500", 0.1, "lowpass 5000 vol 0.4"),
        tone(0.1, "sawtooth 900:250", 0.08, "lowpass 3000 vol 0.3"),
    ], "reverb 10 30 20"),
    "WinLevel": ("The last block falls: a major arpeggio of saw and square with an echo.",
                 arpeggio([523.3, 659.3, 784, 1046.5], 0.09, 0.6, "square", "lowpass 4500 vol 0.3")
                 + [tone(0.6, "sawtooth 784", 0.5, "lowpass 3000 vol 0.2", 0.27)],
                 "echo 0.8 0.7 120 0.3 reverb 25 50 40"),
}


if __name__ == "__main__":
    recipes_main("quenlow", SOUNDS)
