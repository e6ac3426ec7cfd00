"""Drawing helpers the games' picture generators share: number formatting, sprite sheets with one
animation per row and their art resource file, gradients, stars, the outlined shapes of the
family's style, cube faces, the ground shadow, menu backdrops and the writing of pictures."""
import json
import math
import os


def fmt(v):
    """A coordinate with at most two decimals and no trailing zeros."""
    return ("%.2f" % v).rstrip("0").rstrip(".")


class Sheet:
    """A regular grid of frames, one animation per row, frames left to right. Rows take the
    options dur (frame duration), durs (one per frame), seq (frames to play), oneshot, center and
    skip (drawn but not named as an animation)."""

    def __init__(self, name, cell, cols, shared_defs=()):
        self.name, self.cw, self.ch, self.cols = name, cell[0], cell[1], cols
        self.rows = []  # (animation name, [svg fragments], options)
        self.defs = []
        self.shared_defs = shared_defs

    def row(self, anim, frames, **opts):
        self.rows.append((anim, frames, opts))

    def svg(self):
        w, h = self.cw * self.cols, self.ch * len(self.rows)
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h),
               "<defs>%s</defs>" % "".join(self.defs + list(self.shared_defs))]
        for r, (anim, frames, _) in enumerate(self.rows):
            out.append('<g id="%s">' % anim)
            for c, frag in enumerate(frames):
                out.append('<g transform="translate(%d %d)">%s</g>' % (c * self.cw, r * self.ch, frag))
            out.append("</g>")
        out.append("</svg>")
        return "\n".join(out)

    def animations(self, filename):
        result = {}
        for r, (anim, frames, opts) in enumerate(self.rows):
            if opts.get("skip"):
                continue
            seq = opts.get("seq") or list(range(1, len(frames) + 1))
            d = {"Filename": filename, "FrameSize": "%d|%d" % (self.cw, self.ch),
                 "ImageSequence": [r * self.cols + i for i in seq]}
            d["FrameDuration"] = opts.get("dur", 100)
            if opts.get("durs"):
                d["FrameDurations"] = opts["durs"]
            if opts.get("oneshot"):
                d["PlayType"] = "OneShot"
            if opts.get("center"):
                d["Origin"] = "Center"
            result[anim] = d
        return result


def star_path(cx, cy, outer, inner=None, points=5, rot=-90):
    """The path of a star of points points round (cx, cy), its tips outer and its notches inner
    (else 0.45 outer) from the centre, the first tip rot degrees round (-90: straight up)."""
    corners = []
    for k in range(points * 2):
        a = math.radians(rot + k * 180 / points)
        r = outer if k % 2 == 0 else (outer * 0.45 if inner is None else inner)
        corners.append("%s %s" % (fmt(cx + r * math.cos(a)), fmt(cy + r * math.sin(a))))
    return "M" + " L".join(corners) + " Z"


def linear_gradient(id_, stops, x1=0.2, y1=0.0, x2=0.7, y2=1.0):
    """By default a gradient running down and a little to the right, the family's lit-from-above look."""
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (o, c) for o, c in stops)
    return '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (id_, x1, y1, x2, y2, s)


def radial_gradient(id_, stops, cx=0.35, cy=0.3, r=0.75):
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (o, c) for o, c in stops)
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (id_, cx, cy, r, s)


def glow_gradient(id_, colour, opacity=0.9):
    """A radial glow: white at the centre, the colour round it, fading out at the edge."""
    return ('<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="0.3" stop-color="%s" stop-opacity="%s"/><stop offset="1" stop-color="%s" '
            'stop-opacity="0"/></radialGradient>' % (id_, colour, opacity, colour))


class Pen:
    """Shapes outlined in a game's ink at its stroke width unless told otherwise."""

    def __init__(self, ink, width):
        self.ink, self.width = ink, width

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=None, extra=""):
        return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s" %s/>' % (
            fmt(cx), fmt(cy), fmt(rx), fmt(ry), fill, self._stroke(stroke), fmt(self._width(sw)), extra)

    def circle(self, cx, cy, r, fill, stroke=None, sw=None, extra=""):
        return '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s" %s/>' % (
            fmt(cx), fmt(cy), fmt(r), fill, self._stroke(stroke), fmt(self._width(sw)), extra)

    def path(self, d, fill="none", stroke=None, sw=None, extra=""):
        return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                'stroke-linecap="round" %s/>' % (d, fill, self._stroke(stroke), fmt(self._width(sw)), extra))

    def _stroke(self, stroke):
        return self.ink if stroke is None else stroke

    def _width(self, sw):
        return self.width if sw is None else sw


def shadow_svg(colour, stops, shape):
    """64 x 64: the soft shadow the world lays under a sprite, shape (an SVG element's name and
    place, as 'ellipse cx="32" cy="32" rx="30" ry="22"') filled with a radial gradient of the
    colour through the stops ((offset, opacity) pairs)."""
    gradient = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (offset, colour, opacity)
                       for offset, opacity in stops)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64"><defs>'
            '<radialGradient id="s" cx="0.5" cy="0.5" r="0.5">%s</radialGradient></defs><%s fill="url(#s)"/></svg>' %
            (gradient, shape))


def faces_write(folder, prefix, faces, defs="", end="\n"):
    """Each face ((name, body) pairs, or a dict) as the square picture folder/<prefix><name>.svg
    (face_svg of defs and the body), ending in end."""
    for name, body in (faces.items() if isinstance(faces, dict) else faces):
        with open(os.path.join(folder, "%s%s.svg" % (prefix, name)), "w") as out:
            out.write(face_svg(defs + body) + end)


def face_svg(body, size=128):
    """A square picture (a cube face) of the given body."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>' %
            (size, size, size, size, body))


class SheetWriter:
    """Writes sheets as SVG pictures into a sprites folder and gathers their animations, which
    animations_write saves as one resource file."""

    def __init__(self, sprites):
        self.sprites = sprites
        self.animations = {}

    def write(self, sheet):
        with open(os.path.join(self.sprites, sheet.name + ".svg"), "w") as out:
            out.write(sheet.svg())
        self.animations.update(sheet.animations("Sprites/" + sheet.name))

    def animations_write(self, name):
        with open(os.path.join(self.sprites, name), "w") as out:
            json.dump(self.animations, out, indent=1)
            out.write("\n")


def art_animations(graphics, art_name, picks):
    """Copies of animations of the game's art resource file graphics/Sprites/<art_name>.json
    (SheetWriter's): picks are (name, animation) pairs; answers them by name."""
    with open(os.path.join(graphics, "Sprites", art_name + ".json")) as source:
        art = json.load(source)
    return {name: dict(art[animation]) for name, animation in picks}


def art_folders(graphics):
    """Makes the Sprites, Textures and Backgrounds folders under graphics; answers their paths."""
    folders = tuple(os.path.join(graphics, name) for name in ("Sprites", "Textures", "Backgrounds"))
    for folder in folders:
        os.makedirs(folder, exist_ok=True)
    return folders


def pictures_write(folder, pictures):
    """Each (file name, SVG text) pair as folder/<file name>."""
    for name, text in pictures:
        with open(os.path.join(folder, name), "w") as out:
            out.write(text)


def svg_body(svg):
    """What lies inside an SVG picture's root element, from its <defs> on."""
    return svg[svg.index("<defs>"):svg.rindex("</svg>")]


def drawn_over(size, picture, defs, extra):
    """A picture of size (w, h): the SVG picture with defs added to its definitions and extra (SVG)
    drawn over it."""
    w, h = size
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h) +
            svg_body(picture).replace("<defs>", "<defs>" + defs, 1) + extra + '</svg>\n')


def menu_backdrop(size, sky, ground, ground_y, ground_ids, extra=""):
    """A picture of size (w, h): the sky picture with the ground picture laid over it from
    ground_y down, the ground's ids named in ground_ids taking an "m" in front to keep them
    apart from the sky's, and extra (SVG) on top."""
    ground_body = svg_body(ground)
    for gid in ground_ids:
        ground_body = ground_body.replace('id="%s"' % gid, 'id="m%s"' % gid).replace("url(#%s)" % gid,
                                                                                      "url(#m%s)" % gid)
    w, h = size
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h) +
            svg_body(sky) + '<g transform="translate(0 %d)">%s</g>' % (ground_y, ground_body) + extra + '</svg>\n')
