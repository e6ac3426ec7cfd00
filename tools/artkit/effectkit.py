"""Particle effects, animated backgrounds and their resource files, shared by the games' effect
generators."""
import json
import os


def emitter_maker(art):
    """An emitter(animation, **keys) taking its animation from the art resource file art."""
    def emitter(animation, **keys):
        out = {"SpriteResourceFilename": art, "Animation": animation}
        out.update(keys)
        return out
    return emitter


def colour_fade(begin, end):
    return {"Type": "ColorLinear", "ColorBegin": begin, "ColorEnd": end}


def scale_fade(begin, end):
    """begin and end: (min, max) scales, the same on both axes."""
    return {"Type": "ScaleLinear", "ScaleBeginMin": "%s|%s" % (begin[0], begin[0]),
            "ScaleBeginMax": "%s|%s" % (begin[1], begin[1]), "ScaleEndMin": "%s|%s" % (end[0], end[0]),
            "ScaleEndMax": "%s|%s" % (end[1], end[1])}


def resource_write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(value, out, indent=1)
        out.write("\n")


def effects_write(folder, effects):
    """Each effect (name -> its emitters) as folder/<name>.json."""
    for name, value in effects.items():
        resource_write(os.path.join(folder, name + ".json"), value)


def menu_animations(gfx, art_name, pictures, picks):
    """The menu background's animations: whole pictures (name -> picture path) and copies of
    animations of the game's art file Sprites/<art_name>.json ((name, animation) pairs)."""
    anims = {name: {"Filename": path} for name, path in pictures.items()}
    with open(os.path.join(gfx, "Sprites", art_name + ".json")) as source:
        sheet = json.load(source)
    for name, source_name in picks:
        anims[name] = dict(sheet[source_name])
    return anims


def burst(emitter, animation, count, speed, life, colours, scales, gravity=0, angle=270, deviation=180, **keys):
    """A one-off burst of count particles from a point, made by emitter (emitter_maker's):
    speed a (min, max) pair, colours and scales the colour_fade and scale_fade arguments."""
    return emitter(animation, ParticleCountMax=count, EmissionFrequency=count * 25, EmissionActiveDuration=40,
                   EmitterType="Point", LinearSpeedMin=speed[0], LinearSpeedMax=speed[1], LinearVelocityAngle=angle,
                   LinearVelocityAngleDeviation=deviation, LinearDamping=0.35, LinearAcceleration="0|%d" % gravity,
                   AngularVelocityMin=-360, AngularVelocityMax=360, LifeDuration=life, LifeDurationDeviation=life // 4,
                   PreSimulateOnInit=False, Modifiers=[colour_fade(*colours), scale_fade(*scales)], **keys)
