"""Particle effects, animated backgrounds and their resource files, shared by the games' effect
generators: a game's emitters (Emitters: longhand, by their motion, one-off bursts or a firework
shell), the effects' files, and the main menu's animated background with its sprites.

Emission angles follow the particle system: 0 points to +x, 90 to -y. On the screen -y is up; in
the world -y is down, so "up" there is 270 and gravity a negative y acceleration."""
import os

from hudkit import write_json
from svgkit import art_animations


def colour_fade(begin, end):
    return {"Type": "ColorLinear", "ColorBegin": begin, "ColorEnd": end}


def scale_fade(begin, end):
    """begin and end: (min, max) scales, the same on both axes."""
    return {"Type": "ScaleLinear", "ScaleBeginMin": "%s|%s" % (begin[0], begin[0]),
            "ScaleBeginMax": "%s|%s" % (begin[1], begin[1]), "ScaleEndMin": "%s|%s" % (end[0], end[0]),
            "ScaleEndMax": "%s|%s" % (end[1], end[1])}


class Emitters:
    """The emitters of one game's effects, their pictures being animations of its art resource file
    art ("Sprites/<Game>Art"); bursts slow down by burst_damping. Each method answers one emitter
    of an effect's list."""

    def __init__(self, art, burst_damping=0.35):
        self.art, self.burst_damping = art, burst_damping

    def emitter(self, animation, **keys):
        """An emitter given key by key, in the order given."""
        out = {"SpriteResourceFilename": self.art, "Animation": animation}
        out.update(keys)
        return out

    def particles(self, animation, count, rate, speed, life, colours, scales, angle=None, active=None, box=None,
                  damping=None, gravity=None, spin=None, presimulate=False):
        """Up to count particles, rate a second (for active milliseconds, else always), from a
        point or, given box ("x|y|w|h"), from anywhere in it: speed (min, max), angle (direction,
        deviation) in degrees, damping, gravity (the y acceleration), spin (the largest turn a
        second either way), life (milliseconds, or (milliseconds, deviation)), colours and scales
        (colour_fade and scale_fade's arguments); presimulate None leaves the key out. What is None
        is left out."""
        out = {"ParticleCountMax": count, "EmissionFrequency": rate}
        optional = [("EmissionActiveDuration", active), ("EmitterType", "BoxFilled" if box else "Point"),
                    ("EmissionBox", box), ("LinearSpeedMin", speed[0]), ("LinearSpeedMax", speed[1])]
        if angle is not None:
            optional += [("LinearVelocityAngle", angle[0]), ("LinearVelocityAngleDeviation", angle[1])]
        optional += [("LinearDamping", damping), ("LinearAcceleration", None if gravity is None else "0|%d" % gravity)]
        if spin is not None:
            optional += [("AngularVelocityMin", -spin), ("AngularVelocityMax", spin)]
        duration, deviation = life if isinstance(life, tuple) else (life, None)
        optional += [("LifeDuration", duration), ("LifeDurationDeviation", deviation),
                     ("PreSimulateOnInit", presimulate)]
        out.update((key, value) for key, value in optional if value is not None)
        out["Modifiers"] = [colour_fade(*colours), scale_fade(*scales)]
        return self.emitter(animation, **out)

    def burst(self, animation, count, speed, life, colours, scales, gravity=0, angle=270, deviation=180):
        """A one-off burst of count particles from a point, spinning either way and living life
        milliseconds give or take a quarter (particles' arguments)."""
        return self.particles(animation, count, count * 25, speed, (life, life // 4), colours, scales,
                              (angle, deviation), 40, damping=self.burst_damping, gravity=gravity, spin=360)

    def firework(self, sparks, dots):
        """One firework shell: 40 spinning "Spark"s and 24 "Dot"s thrown every way at once, slowing
        and falling back. sparks and dots: (speed, gravity, colours, scales) of each (particles')."""
        speed, gravity, colours, scales = sparks
        out = [self.particles("Spark", 40, 1000, speed, (1300, 300), colours, scales, (0, 180), 40, damping=0.35,
                              gravity=gravity, spin=300)]
        speed, gravity, colours, scales = dots
        out.append(self.particles("Dot", 24, 600, speed, (1100, 250), colours, scales, (0, 180), 40, damping=0.4,
                                  gravity=gravity))
        return out


def resource_write(path, value):
    write_json(path, value, indent=1)


def effects_write(folder, effects):
    """Each effect (name -> its emitters) as folder/<name>.json."""
    for name, value in effects.items():
        resource_write(os.path.join(folder, name + ".json"), value)


def menu_animations(gfx, art_name, pictures, picks):
    """The menu background's animations: whole pictures (name -> picture path) and copies of
    animations of the game's art file Sprites/<art_name>.json ((name, animation) pairs)."""
    anims = {name: {"Filename": path} for name, path in pictures.items()}
    anims.update(art_animations(gfx, art_name, picks))
    return anims


def backdrop_sprite(animation, position, scale=None, timing=None, velocity=None):
    """An item of an animated background: the animation at position (x, y) at scale (a number, the
    same on both axes, or the text "x|y"), shown from timing's start for its fade and opaque
    durations (start, fade, opaque in milliseconds; else all the time), moving velocity (x, y)
    pixels a second."""
    out = {"Type": "Sprite", "Animation": animation}
    if scale is not None:
        out["Scale"] = scale if isinstance(scale, str) else "%s|%s" % (scale, scale)
    if timing:
        out["StartTime"], out["FadeDuration"], out["OpaqueDuration"] = timing
    out["Position"] = "%d|%d" % position
    if velocity:
        out["Velocity"] = "%d|%d" % velocity
    return out


def menu_background_write(gfx, game, name, items, pictures, picks, drawn=()):
    """The main menu's animated background AnimatedBackgrounds/<name>.json: items (backdrop_sprite)
    over 16 seconds, their animations (menu_animations of pictures and picks from the game's art
    file) in the sprite resource file Sprites/<game>Menu.json; drawn: (file name, SVG) pictures
    written under Backgrounds/ first."""
    for file_name, svg in drawn:
        with open(os.path.join(gfx, "Backgrounds", file_name), "w") as out:
            out.write(svg)
    menu = "Sprites/%sMenu" % game
    resource_write(os.path.join(gfx, "AnimatedBackgrounds", name + ".json"),
                   {"Duration": 16000, "SpriteResourceFile": menu, "Items": items})
    resource_write(os.path.join(gfx, menu + ".json"), menu_animations(gfx, game + "Art", pictures, picks))
