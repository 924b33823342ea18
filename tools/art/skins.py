"""Dress skins, six of each dress type, each with a store icon.

Rope skins are texture strips (length along x, tiling; the rope's girth along y). Every rope skin
keeps the four rope colours apart by more than hue, for colour-blind players: the colours keep
their lightness order (yellow lightest, then green, red, blue darkest) and each colour carries its
own mark in every skin: yellow plain, red a row of dots, blue rings around the rope, green
diamonds.
"""
import math

import ballview
from style import (Doc, INK, PAPER, GO, GOLD, SKY, STOP, WHITE, ROPES, light, dark, solid, stroke_solid, rrect,
                   shine, star_points)
import ui

# A rope strip as the tube lays it: x goes once around the girth (256 px), y runs along the rope
# (128 px, one tile = 1/ROPE_UV_Y of a unit, about two rope widths). Around and along come out at
# nearly the same pixels a unit, so a circle drawn here is round on the rope.
STRIP_W, STRIP_H = 256, 128
ROPE_UV_Y = 3.5  # tiles a unit along the rope: the uvScaleY of every rope skin
ROPE_WIDTHS_A_TILE = 1.8  # one tile along, in rope widths (a rope is 0.16 units across)
ICON = 160

# Lightness shift per colour so that the four stay apart in grey too (yellow, red, blue, green).
LIFT = {"yellow": 0.12, "red": -0.06, "blue": -0.2, "green": 0.0}

ROPE_SKINS = ["twist", "candy", "knit", "braid", "neon", "beads"]
BG_SKINS = ["dots", "stripes", "gingham", "waves", "stars", "confetti"]
KNOB_SKINS = ["ball", "jelly", "gem", "star", "cube", "flower"]
POST_SKINS = ["wood", "metal", "candy", "stone", "crystal", "bamboo"]

# How each rope skin takes the light: shine (0 matte .. 1 glossy) and how much of its own colour the
# shaded side keeps (a glowing skin keeps nearly all). Written into the rope materials.
ROPE_FINISH = {"twist": (0.35, 0.45), "candy": (0.9, 0.5), "knit": (0.08, 0.55), "braid": (0.3, 0.45),
               "neon": (0.8, 0.95), "beads": (1.0, 0.42)}


def tone(colour, name):
    t = LIFT[name]
    return light(colour, t) if t > 0 else dark(colour, -t)


def wrap_copies(x, w, pad):
    """The x positions at which a shape near x must be drawn so that it wraps round the seam."""
    return [x + k * w for k in (-1, 0, 1) if -pad <= x + k * w <= w + pad]


def rope_mark(name, w, h, size=1.0):
    """The colour's own mark, drawn the same in every skin: yellow none, red dots, blue rings round
    the rope, green diamonds. Dots and diamonds sit on a staggered grid, four columns round the
    girth, so that whichever way the tube turns two of them face the camera."""
    out = ""
    wh = 'fill="#FFFFFF" stroke="%s" stroke-width="%g"' % (INK, 3.5 * size)
    if name == "blue":
        # a white ring with ink edges across the whole girth, once a tile: a band round the rope
        for y in range(int(h / 2), h, h):
            out += '<rect x="-2" y="%g" width="%d" height="%g" fill="%s"/>' % (y - 11 * size, w + 4, 22 * size, INK)
            out += '<rect x="-2" y="%g" width="%d" height="%g" fill="#FFFFFF"/>' % (y - 6 * size, w + 4, 12 * size)
        return out
    if name not in ("red", "green"):
        return out
    step = w / 4
    for col in range(4):
        cx = step / 2 + col * step
        for cy in ((h / 4,) if col % 2 == 0 else (3 * h / 4,)):
            for x in wrap_copies(cx, w, 20):
                if name == "red":
                    out += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" %s/>' % (x, cy, 12 * size, 11 * size, wh)
                else:
                    kx, ky = 14 * size, 20 * size
                    out += ('<path d="M%g %g L%g %g L%g %g L%g %g Z" %s stroke-linejoin="round"/>' % (
                        x, cy - ky, x + kx, cy, x, cy + ky, x - kx, cy, wh))
    return out


def helix(d, period, shift, width, fill, h, w, extra=""):
    """Bands that climb round the rope: a stripe every `period` px round the girth, moving `shift` px
    round it per tile along (shift a multiple of period, so the tile repeats)."""
    out = ""
    for x in range(-2 * w, 2 * w, period):
        out += ('<path d="M%g 0 L%g 0 L%g %d L%g %d Z" fill="%s" %s/>' % (x, x + width, x + width + shift, h,
                                                                         x + shift, h, fill, extra))
    return out


def rope_strip(skin, name, colour):
    w, h = STRIP_W, STRIP_H
    d = Doc(w, h)
    c = tone(colour, name)
    hi, lo = light(c, 0.4), dark(c, 0.3)
    d.add('<rect x="-2" y="-2" width="%d" height="%d" fill="%s"/>' % (w + 4, h + 4, c))
    if skin == "twist":
        # four plump strands laid at 45 degrees: each dark in its groove and light on its crown, with
        # fine fibres along it; the skew keeps the tile repeating (one strand width per 64 px along)
        strand = d.vgrad([(0, dark(c, 0.4)), (0.2, c), (0.55, light(c, 0.28)), (0.85, c), (1, dark(c, 0.4))],
                         0, 0, 0, 64, repeat=True)
        d.add('<g transform="skewX(-45)">')
        d.add('<rect x="0" y="-2" width="%d" height="%d" fill="%s"/>' % (2 * w, h + 4, strand))
        for x in range(0, 2 * w, 64):
            d.add('<path d="M%d -2 V%d M%d -2 V%d" stroke="%s" stroke-width="2.5" opacity="0.5"/>' % (
                x + 26, h + 2, x + 40, h + 2, hi))
            d.add('<path d="M%d -2 V%d" stroke="%s" stroke-width="4" opacity="0.6"/>' % (x, h + 2, dark(c, 0.5)))
        d.add('</g>')
    elif skin == "candy":
        # two broad white stripes round the rope, as a sugar stick has, on a glossy body
        d.add(helix(d, 128, 128, 50, "#FFFFFF", h, w, 'opacity="0.95"'))
        d.add(helix(d, 128, 128, 6, light(c, 0.55), h, w, 'transform="translate(52 0)" opacity="0.9"'))
    elif skin == "knit":
        # stockinette: columns of V stitches, each leg a fat soft loop
        d.add('<rect width="%d" height="%d" fill="%s"/>' % (w, h, dark(c, 0.12)))
        for col in range(8):
            x = col * 32
            for row in range(6):
                y = row * h / 6
                for sx in (-1, 1):
                    d.add('<ellipse cx="%g" cy="%g" rx="8.5" ry="13" fill="%s" stroke="%s" stroke-width="2.5" '
                          'transform="rotate(%d %g %g)"/>' % (x + 16 + sx * 7, y + 11, c, dark(c, 0.35), -sx * 28,
                                                               x + 16 + sx * 7, y + 11))
                    d.add('<ellipse cx="%g" cy="%g" rx="3" ry="7" fill="%s" opacity="0.7" '
                          'transform="rotate(%d %g %g)"/>' % (x + 16 + sx * 8, y + 8, hi, -sx * 28, x + 16 + sx * 8,
                                                               y + 8))
    elif skin == "braid":
        # a flat plait: lozenges leaning left and right in turn, each with a ridge of light
        for row in range(8):
            y = row * h / 8 + 8
            rot = 38 if row % 2 == 0 else -38
            for col in range(4):
                x = col * 64 + (32 if row % 2 else 0)
                for xx in wrap_copies(x, w, 40):
                    d.add('<ellipse cx="%g" cy="%g" rx="30" ry="13" fill="%s" stroke="%s" stroke-width="3" '
                          'transform="rotate(%d %g %g)"/>' % (xx, y, light(c, 0.1), dark(c, 0.4), rot, xx, y))
                    d.add('<ellipse cx="%g" cy="%g" rx="18" ry="4" fill="%s" opacity="0.7" '
                          'transform="rotate(%d %g %g)"/>' % (xx - 3, y - 4, hi, rot, xx - 3, y - 4))
    elif skin == "neon":
        # a light tube that glows: pale bright body, fine light fibres along it, sparks now and then
        d.add('<rect width="%d" height="%d" fill="%s"/>' % (w, h, light(c, 0.3)))
        for x in range(0, w, 32):
            d.add('<rect x="%d" y="0" width="8" height="%d" fill="#FFFFFF" opacity="0.4"/>' % (x + 4, h))
            d.add('<rect x="%d" y="0" width="3" height="%d" fill="%s" opacity="0.5"/>' % (x + 20, h, c))
        for x, y in ((40, 30), (170, 90), (104, 110), (232, 52)):
            d.add('<polygon points="%s" fill="#FFFFFF" opacity="0.9"/>' % star_points(x, y, 9, 3, 4, -90))
    elif skin == "beads":
        # a string of round glossy beads: each dark at its ends, bright in its middle
        for y0 in (0, 64):
            d.add('<rect x="-2" y="%d" width="%d" height="64" fill="%s"/>' % (
                y0, w + 4, d.vgrad([(0, dark(c, 0.5)), (0.18, dark(c, 0.1)), (0.5, light(c, 0.25)),
                                    (0.82, dark(c, 0.1)), (1, dark(c, 0.5))], y0, y0 + 64)))
            for x in range(0, w, 64):
                d.add('<ellipse cx="%d" cy="%d" rx="9" ry="6" fill="#FFFFFF" opacity="0.75"/>' % (x + 20, y0 + 24))
    d.add(rope_mark(name, w, h))
    return d


def rope_icon(skin):
    """Four short ropes of the skin, one a colour, painted as the board paints them: the strip's
    front half across each rope and its length along it, with the round light of a tube on top."""
    d = Doc(ICON, ICON)
    thick, length = 30, 140
    across = thick * 1.25 / (STRIP_W / 2)  # the front half of the girth, a little more at its middle
    along = thick * ROPE_WIDTHS_A_TILE / STRIP_H  # as long a tile, in rope widths, as on the board
    for i, (name, colour) in enumerate(ROPES):
        strip = rope_strip(skin, name, colour)
        pid = d.uid("p")
        d.defs.extend(strip.defs)
        y = 12 + i * 35
        # pattern x (round the girth) becomes the icon's y, pattern y (along) the icon's x
        d.defs.append('<pattern id="%s" patternUnits="userSpaceOnUse" width="%d" height="%d" '
                      'patternTransform="matrix(0 %g %g 0 %g %g)">%s</pattern>' % (
                          pid, STRIP_W, STRIP_H, across, along, 10 + i * 23, y - STRIP_W / 4 * across,
                          "".join(strip.body)))
        tube = d.vgrad([(0, "#FFFFFF", 0.45), (0.3, "#FFFFFF", 0.0), (0.7, INK, 0.0), (1, INK, 0.35)], y, y + thick)
        d.add('<g transform="rotate(-10 80 %g)">' % (y + thick / 2))
        d.add(rrect(10, y, length, thick, thick / 2, 'fill="url(#%s)" stroke="%s" stroke-width="4"' % (pid, INK)))
        d.add(rrect(12, y + 1.5, length - 4, thick - 3, thick / 2 - 1.5, 'fill="%s"' % tube))
        d.add('</g>')
    return d


def bg_tile(skin):
    s = 256
    d = Doc(s, s)
    base, ink = {
        "dots": ("#EFE8FA", "#E2D8F2"), "stripes": ("#E6F6EE", "#D6EEE1"), "gingham": ("#FFF0E4", "#F8DFCB"),
        "waves": ("#E6F3FD", "#D3E8F8"), "stars": ("#FFF6E0", "#F6E6BE"), "confetti": ("#FCEAF1", "#F3D6E2"),
    }[skin]
    d.add('<rect width="%d" height="%d" fill="%s"/>' % (s, s, base))
    if skin == "dots":
        for y in range(0, s + 1, 32):
            for x in range(0, s + 1, 32):
                ox = 16 if (y // 32) % 2 else 0
                d.add('<circle cx="%d" cy="%d" r="6" fill="%s"/>' % ((x + ox) % (s + 32), y, ink))
    elif skin == "stripes":
        for x in range(-s, s * 2, 32):
            d.add('<path d="M%d 0 L%d %d" stroke="%s" stroke-width="12"/>' % (x, x + s, s, ink))
    elif skin == "gingham":
        for x in range(0, s, 64):
            d.add('<rect x="%d" y="0" width="32" height="%d" fill="%s" opacity="0.7"/>' % (x, s, ink))
            d.add('<rect x="0" y="%d" width="%d" height="32" fill="%s" opacity="0.7"/>' % (x, s, ink))
    elif skin == "waves":
        for y in range(16, s + 32, 32):
            p = "M0 %d" % y + "".join(" q16 -10 32 0 t32 0" for _ in range(8))
            d.add('<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (p, ink))
    elif skin == "stars":
        for y in range(0, s + 1, 64):
            for x in range(0, s + 1, 64):
                for dx, dy, r in ((0, 0, 12), (32, 32, 7)):
                    d.add('<polygon points="%s" fill="%s" stroke-linejoin="round"/>' % (
                        star_points(x + dx, y + dy, r, r * 0.45), ink))
    elif skin == "confetti":
        shapes = [(20, 30, 0), (90, 70, 1), (160, 20, 2), (210, 120, 0), (60, 150, 2), (130, 190, 1), (230, 220, 2),
                  (20, 230, 1), (180, 80, 0), (100, 120, 2)]
        for x, y, k in shapes:
            for ox in (-s, 0, s):
                for oy in (-s, 0, s):
                    X, Y = x + ox, y + oy
                    if k == 0:
                        d.add('<rect x="%d" y="%d" width="16" height="7" rx="3" fill="%s" transform="rotate(30 %d %d)"/>'
                              % (X, Y, ink, X, Y))
                    elif k == 1:
                        d.add('<circle cx="%d" cy="%d" r="6" fill="%s"/>' % (X, Y, ink))
                    else:
                        d.add('<path d="M%d %d q6 -8 12 0 t12 0" fill="none" stroke="%s" stroke-width="5" '
                              'stroke-linecap="round"/>' % (X, Y, ink))
    return d


def bg_icon(skin):
    d = Doc(ICON, ICON)
    tile = bg_tile(skin)
    pid = d.uid("p")
    d.defs.extend(tile.defs)
    d.defs.append('<pattern id="%s" patternUnits="userSpaceOnUse" width="256" height="256" '
                  'patternTransform="scale(0.5)">%s</pattern>' % (pid, "".join(tile.body)))
    d.add(rrect(14, 14, 132, 132, 26, 'fill="url(#%s)" stroke="%s" stroke-width="5"' % (pid, INK)))
    d.add(rrect(26, 22, 108, 14, 7, 'fill="#FFFFFF" opacity="0.5"'))
    return d


WRAP_W, WRAP_H = 256, 128  # a knob's paint: once round the ball along x, from its top (y 0) to its bottom
BAND_Y, BAND_H = 60, 28  # the band round the ball, a little below its middle, where the camera sees it

# How each knob skin takes the light (shine 0 .. 1, and how much colour its shaded side keeps),
# written into the knob materials: a jelly glows, a gem sparkles hard, a block is matte.
KNOB_FINISH = {"ball": (0.6, 0.45), "jelly": (1.0, 0.75), "gem": (1.0, 0.32), "star": (0.55, 0.5),
               "cube": (0.12, 0.55), "flower": (0.3, 0.55)}


def band_edge(style, w, y, sign):
    """The points of one edge of the band (sign -1 the top edge, +1 the bottom), shaped per skin:
    straight, wavy, zigzag, scalloped, stepped or leafy; from x 0 to w."""
    pts = []
    if style == "jelly":
        for i in range(0, w + 1, 4):
            pts.append((i, y + sign * 4 * math.sin(i / w * 8 * 2 * math.pi)))
    elif style == "gem":
        for i in range(0, w + 1, 16):
            pts.append((i, y + sign * (6 if (i // 16) % 2 else -2)))
    elif style == "star":
        for i in range(0, w + 1, 4):
            pts.append((i, y + sign * 6 * abs(math.sin(i / w * 16 * math.pi / 2 * 1.0))))
    elif style == "cube":
        for i in range(0, w, 16):
            up = sign * (6 if (i // 16) % 2 else 0)
            pts += [(i, y + up), (i + 16, y + up)]
    elif style == "flower":
        for i in range(0, w + 1, 4):
            t = (i % 32) / 32
            pts.append((i, y + sign * 9 * math.sin(t * math.pi) ** 2))
    else:
        pts = [(0, y), (w, y)]
    return pts


def knob_band(style, name, c, w):
    """The band round the ball in a darker shade of its colour, edged per skin, carrying the
    colour's mark: red dots, blue rings (two white lines round the ball), green diamonds."""
    top = band_edge(style, w, BAND_Y - BAND_H / 2, -1)
    bottom = band_edge(style, w, BAND_Y + BAND_H / 2, 1)
    outline = [(-2, top[0][1])] + top + [(w + 2, top[-1][1]), (w + 2, bottom[-1][1])] + bottom[::-1] + [
        (-2, bottom[0][1])]
    path = "M" + " L".join("%.1f %.1f" % p for p in outline) + " Z"
    out = '<path d="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (path, dark(c, 0.22),
                                                                                             dark(c, 0.5))
    wh = 'fill="#FFFFFF" stroke="%s" stroke-width="2.5"' % INK
    if name == "red":
        for x in range(16, w, 32):
            out += '<circle cx="%d" cy="%g" r="6.5" %s/>' % (x, BAND_Y, wh)
    elif name == "blue":
        for dy in (-6, 6):
            out += '<rect x="-2" y="%g" width="%d" height="5" %s/>' % (BAND_Y + dy - 2.5, w + 4, wh)
    elif name == "green":
        for x in range(16, w, 32):
            out += '<path d="M%d %g l8 -9 l8 9 l-8 9 Z" %s stroke-linejoin="round"/>' % (x - 8, BAND_Y, wh)
    return out


def knob_pattern(style, c, w, h):
    """The skin's own pattern over the ball and its cap at the top."""
    hi, lo = light(c, 0.45), dark(c, 0.3)
    out = ""
    if style == "ball":
        # a plain glossy ball with a white button on top
        out += '<rect x="-2" y="-2" width="%d" height="16" fill="#FFFFFF"/>' % (w + 4)
        out += '<rect x="-2" y="14" width="%d" height="4" fill="%s"/>' % (w + 4, dark(c, 0.4))
    elif style == "jelly":
        # see-through sweet: a pale glassy body with bubbles and a drip of syrup from the top
        out += '<rect x="-2" y="-2" width="%d" height="%d" fill="%s"/>' % (w + 4, h + 4, light(c, 0.3))
        drip = "M-2 -2 H%d V10 " % (w + 2) + "".join(
            "Q%g %g %g 10 " % (x - 16, 10 + (22 if (x // 32) % 2 else 12), x - 32) for x in range(w, 0, -32)) + "Z"
        out += '<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (drip, light(c, 0.6), dark(c, 0.15))
        for x, y, r in ((20, 40, 7), (70, 96, 5), (122, 44, 8), (170, 100, 6), (215, 36, 6), (244, 104, 4),
                        (96, 110, 4), (150, 30, 4)):
            out += '<circle cx="%d" cy="%d" r="%d" fill="#FFFFFF" opacity="0.8"/>' % (x, y, r)
            out += '<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="0.5"/>' % (x + r * 0.3, y + r * 0.3, r * 0.5,
                                                                               light(c, 0.5))
    elif style == "gem":
        # cut stone: rows of triangular facets in light and dark, a crown of points at the top
        for row in range(4):
            y = row * 32
            for x in range(0, w, 32):
                shade = hi if (x // 32 + row) % 2 == 0 else lo
                out += '<path d="M%d %d L%d %d L%d %d Z" fill="%s" opacity="0.75"/>' % (x, y, x + 32, y, x + 16, y + 32,
                                                                                       shade)
                out += '<path d="M%d %d L%d %d L%d %d Z" fill="%s" opacity="0.35"/>' % (
                    x + 16, y + 32, x + 48, y + 32, x + 32, y, light(c, 0.7))
        out += '<rect x="-2" y="-2" width="%d" height="8" fill="%s"/>' % (w + 4, light(c, 0.8))
        for x in range(0, w, 16):
            out += '<path d="M%d 6 L%d 22 L%d 6 Z" fill="%s"/>' % (x, x + 8, x + 16, light(c, 0.8))
    elif style == "star":
        # a starry night in the colour: a gold star cap with its rays down the ball, small stars around
        for i in range(5):
            x = i * w / 5
            out += '<path d="M%g -2 L%g -2 L%g 34 Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (
                x - 10, x + 10 + w / 5, x + w / 10, light(GOLD, 0.55), dark(GOLD, 0.45))
        out += '<rect x="-2" y="-2" width="%d" height="12" fill="%s"/>' % (w + 4, light(GOLD, 0.55))
        for x, y in ((25, 48), (76, 44), (128, 50), (178, 42), (230, 48), (50, 106), (104, 110), (154, 104),
                     (206, 110), (250, 104)):
            out += '<polygon points="%s" fill="#FFFFFF" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (
                star_points(x, y, 9, 4), lo)
    elif style == "cube":
        # a toy block: a checker of two shades and a flat square lid
        for x in range(0, w, 32):
            for y in range(0, h, 32):
                shade = light(c, 0.3) if (x // 32 + y // 32) % 2 == 0 else dark(c, 0.3)
                out += '<rect x="%d" y="%d" width="32" height="32" fill="%s"/>' % (x, y, shade)
        out += '<rect x="-2" y="-2" width="%d" height="20" fill="%s" stroke="%s" stroke-width="3"/>' % (
            w + 4, light(c, 0.35), dark(c, 0.45))
    elif style == "flower":
        # a blossom: white petals round the top, small daisies below
        for x in range(0, w + 1, 32):
            for xx in wrap_copies(x, w, 20):
                out += '<ellipse cx="%d" cy="12" rx="17" ry="24" fill="#FFFFFF" stroke="%s" stroke-width="2.5"/>' % (
                    xx, dark(c, 0.3))
        out += '<rect x="-2" y="-2" width="%d" height="10" fill="%s"/>' % (w + 4, GOLD)
        for x in range(20, w, 56):
            for y in (108,):
                for a in range(0, 360, 72):
                    px, py = x + 7 * math.cos(math.radians(a)), y + 7 * math.sin(math.radians(a))
                    out += '<circle cx="%.1f" cy="%.1f" r="5" fill="#FFFFFF"/>' % (px, py)
                out += '<circle cx="%d" cy="%d" r="4" fill="%s"/>' % (x, y, GOLD)
    return out


def knob_wrap(style, name, colour):
    """The paint of a rope end's ball on the board, wrapped around it: the skin's pattern and cap
    over the rope's colour, and the band with the colour's own mark."""
    w, h = WRAP_W, WRAP_H
    d = Doc(w, h)
    c = tone(colour, name)
    d.add('<rect x="-2" y="-2" width="%d" height="%d" fill="%s"/>' % (w + 4, h + 4, c))
    d.add(knob_pattern(style, c, w, h))
    d.add(knob_band(style, name, c, w))
    return d


def knob_icon(style, name="yellow", colour=ROPES[0][1]):
    """The store's picture of a knob skin: the ball as the board shows it (its paint wrapped on a
    sphere seen from a little above), lit from the top left, with the board's calm face."""
    d = Doc(ICON, ICON)
    cx, cy, r = 80, 82, 60
    wrap = knob_wrap(style, name, colour)
    picture = ballview.ball(wrap.svg(), WRAP_W, WRAP_H, 2 * r * 2)
    round_light = d.rgrad([(0, "#FFFFFF", 0.4), (0.5, "#FFFFFF", 0), (0.85, INK, 0.08), (1, INK, 0.3)],
                          cx, cy, r, cx - r * 0.35, cy - r * 0.4)
    d.add('<g filter="%s">' % d.shadow(dy=4, blur=3, opacity=0.3))
    d.add('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, r + 5, INK))
    d.add('<image x="%g" y="%g" width="%g" height="%g" href="%s"/>' % (cx - r, cy - r, 2 * r, 2 * r, picture))
    d.add('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, r, round_light))
    d.add('</g>')
    d.add(shine(cx - r * 0.42, cy - r * 0.5, r * 0.22, r * 0.11, -35, 0.75 if KNOB_FINISH[style][0] > 0.5 else 0.4))
    d.add(ui.face(d, cx + 2, cy - 2, 40, "calm"))
    return d


BAR_W, BAR_H = 64, 64  # one tile of the bar the posts hang from; the material repeats it along the bar


def bar_tile(style):
    """The bar's paint for a start-post skin: the skin's material, as a tile."""
    d = Doc(BAR_W, BAR_H)
    s = BAR_W
    if style == "wood":
        d.add('<rect width="%d" height="%d" fill="#C98A52"/>' % (s, s))
        for y in (10, 26, 44, 58):
            d.add('<path d="M0 %d q16 -5 32 0 t32 0" fill="none" stroke="#8A5630" stroke-width="3" opacity="0.5"/>' % y)
    elif style == "metal":
        d.add('<rect width="%d" height="%d" fill="%s"/>' % (s, s, d.vgrad([(0, "#EEF1F6"), (0.5, "#B9C1CF"),
                                                                           (1, "#8E97A8")], 0, s)))
        d.add('<circle cx="32" cy="32" r="6" fill="#7B8496" stroke="#EEF1F6" stroke-width="2"/>')
    elif style == "candy":
        d.add('<rect width="%d" height="%d" fill="#FFFFFF"/>' % (s, s))
        for x in (-64, -32, 0, 32, 64):
            d.add('<path d="M%d %d L%d 0" stroke="%s" stroke-width="14"/>' % (x, s, x + s, STOP))
    elif style == "stone":
        d.add('<rect width="%d" height="%d" fill="#B4ADC2"/>' % (s, s))
        for x, y, ww in ((0, 0, 30), (32, 0, 32), (16, 32, 32), (-16, 32, 30), (48, 32, 30)):
            d.add(rrect(x + 2, y + 2, ww - 4, 28, 6, 'fill="#C9C3D6" stroke="#8C849C" stroke-width="2"'))
    elif style == "crystal":
        d.add('<rect width="%d" height="%d" fill="%s"/>' % (s, s, d.vgrad([(0, "#E2F5FF"), (0.5, "#9AD9FF"),
                                                                           (1, "#B18CFF")], 0, s)))
        d.add('<path d="M0 64 L32 0 L64 64 Z" fill="#FFFFFF" opacity="0.35"/>')
        d.add('<polygon points="%s" fill="%s"/>' % (star_points(32, 40, 9, 4), GOLD))
    else:  # bamboo
        d.add('<rect width="%d" height="%d" fill="%s"/>' % (s, s, d.vgrad([(0, "#A8E585"), (1, "#4FB35A")], 0, s)))
        d.add('<rect x="58" y="0" width="6" height="%d" fill="%s"/>' % (s, INK))
        d.add('<rect x="52" y="0" width="4" height="%d" fill="#D8F5C4" opacity="0.8"/>' % s)
    return d


def post(style, w=96, h=192):
    d = Doc(w, h)
    cx = w / 2
    top, bottom = 8, h - 30
    d.add('<g filter="%s">' % d.shadow(dy=4, blur=3, opacity=0.3))
    if style == "wood":
        d.add(solid(rrect(cx - 16, top, 32, bottom - top, 12), d.vgrad([(0, "#D99A5E"), (1, "#A9683A")], 0, h,), 5))
        for y in range(top + 30, bottom - 10, 36):
            d.add('<path d="M%g %d q8 6 16 0" fill="none" stroke="%s" stroke-width="3" opacity="0.4"/>' % (
                cx - 8, y, "#6F4122"))
        d.add(solid('<circle cx="%g" cy="%g" r="22"/>' % (cx, bottom), d.shade("#C98A52", bottom - 22, bottom + 22), 5))
    elif style == "metal":
        d.add(solid(rrect(cx - 10, top, 20, bottom - top - 14, 8), d.vgrad([(0, "#E8ECF3"), (1, "#A4ADBD")], 0, h,), 5))
        d.add('<circle cx="%g" cy="%g" r="18" fill="none" stroke="%s" stroke-width="18"/>' % (cx, bottom, INK))
        d.add('<circle cx="%g" cy="%g" r="18" fill="none" stroke="%s" stroke-width="8"/>' % (cx, bottom, "#C3CAD6"))
    elif style == "candy":
        clip = d.clip(rrect(cx - 15, top, 30, bottom - top, 15))
        d.add(solid(rrect(cx - 15, top, 30, bottom - top, 15), WHITE, 5))
        d.add('<g clip-path="%s">' % clip + "".join(
            '<path d="M%g %d L%g %d" stroke="%s" stroke-width="10"/>' % (cx - 30, y + 30, cx + 30, y, STOP)
            for y in range(top - 30, bottom + 30, 26)) + '</g>')
        d.add(rrect(cx - 15, top, 30, bottom - top, 15, 'fill="none" stroke="%s" stroke-width="5"' % INK))
        d.add(solid('<circle cx="%g" cy="%g" r="20"/>' % (cx, bottom), d.shade(GO, bottom - 20, bottom + 20), 5))
    elif style == "stone":
        d.add(solid(rrect(cx - 22, top, 44, bottom - top, 8), d.vgrad([(0, "#CFC9DA"), (1, "#9C94AC")], 0, h,), 5))
        for y in range(top + 24, bottom, 28):
            d.add('<path d="M%g %d H%g" stroke="%s" stroke-width="3" opacity="0.35"/>' % (cx - 22, y, cx + 22, INK))
        d.add(solid(rrect(cx - 30, bottom - 14, 60, 28, 8), d.shade("#B4ADC2", bottom - 14, bottom + 14), 5))
    elif style == "crystal":
        d.add(solid('<path d="M%g %d L%g %d L%g %d L%g %d Z"/>' % (cx, top, cx + 18, top + 40, cx, bottom, cx - 18,
                                                                 top + 40),
                    d.vgrad([(0, "#E2F5FF"), (0.5, "#9AD9FF"), (1, "#B18CFF")], 0, h), 5))
        d.add('<path d="M%g %d L%g %d L%g %d Z" fill="#FFFFFF" opacity="0.55"/>' % (cx, top + 6, cx - 12, top + 40, cx,
                                                                                  bottom - 30))
        d.add(solid('<polygon points="%s"/>' % star_points(cx, bottom, 22, 11, 4, -90), d.shade(GOLD, bottom - 22,
                                                                                             bottom + 22), 4))
    else:  # bamboo
        d.add(solid(rrect(cx - 14, top, 28, bottom - top, 10), d.vgrad([(0, "#9FE07A"), (1, "#4FB35A")], 0, h,), 5))
        for y in range(top + 40, bottom - 10, 40):
            d.add('<path d="M%g %d H%g" stroke="%s" stroke-width="5"/>' % (cx - 14, y, cx + 14, INK))
        d.add(solid('<path d="M%g %d q22 -14 30 -4 q-16 16 -30 4 Z"/>' % (cx + 12, top + 44), GO, 3))
        d.add(solid('<circle cx="%g" cy="%g" r="18"/>' % (cx, bottom), d.shade("#7CCB5A", bottom - 18, bottom + 18), 5))
    d.add('</g>')
    d.add(shine(cx - 6, top + 30, 3, 14, 0, 0.5))
    return d


def post_icon(style):
    d = Doc(ICON, ICON)
    p = post(style)
    d.defs.extend(p.defs)
    d.add('<g transform="translate(%g 6) scale(0.78)">%s</g>' % (80 - 48 * 0.78, "".join(p.body)))
    return d


# The material files the board's skins name (assets/materials/<prefix>_<skin>_<colour>.json).
ROPE_MATERIALS = ["plain", "candy", "knit", "braid", "neon", "beads"]
KNOB_MATERIALS = ["round", "jelly", "gem", "star", "cube", "flower"]


def materials():
    """The lit materials of the rope and knob skins: their paint and how they take the light."""
    out = {}
    for i, skin in enumerate(ROPE_SKINS):
        gloss, ambient = ROPE_FINISH[skin]
        for name, _ in ROPES:
            out["rope_%s_%s" % (ROPE_MATERIALS[i], name)] = {
                "shader": "Marrow/Lit", "textures": {"_MainTex": "sprites/skin_rope_%d_%s.png" % (i, name)},
                "floats": {"_Glossiness": gloss, "_Ambient": ambient}}
    for i, style in enumerate(KNOB_SKINS):
        gloss, ambient = KNOB_FINISH[style]
        for name, _ in ROPES:
            out["knob_%s_%s" % (KNOB_MATERIALS[i], name)] = {
                "shader": "Marrow/Lit", "textures": {"_MainTex": "sprites/skin_knob_%d_%s_wrap.png" % (i, name)},
                "floats": {"_Glossiness": gloss, "_Ambient": ambient}}
    return out


def build(reg):
    for i, skin in enumerate(ROPE_SKINS):
        for name, colour in ROPES:
            reg.add("skin_rope_%d_%s" % (i, name), "skins", rope_strip(skin, name, colour),
                    note="rope texture: x once round the girth, y along the rope; tiles both ways"
                    if name == "yellow" else None)
        reg.add("skin_rope_%d_icon" % i, "skins", rope_icon(skin))
    for i, skin in enumerate(BG_SKINS):
        reg.add("skin_bg_%d" % i, "skins", bg_tile(skin), note="tiles both ways")
        reg.add("skin_bg_%d_icon" % i, "skins", bg_icon(skin))
    for i, style in enumerate(KNOB_SKINS):
        for name, colour in ROPES:
            reg.add("skin_knob_%d_%s_wrap" % (i, name), "skins", knob_wrap(style, name, colour),
                    note="paint of the rope end's ball on the board" if name == "yellow" else None)
        reg.add("skin_knob_%d_icon" % i, "skins", knob_icon(style))
    for i, style in enumerate(POST_SKINS):
        reg.add("skin_post_%d" % i, "skins", post(style), note="rope attaches at (48, 162)")
        reg.add("skin_post_%d_bar" % i, "skins", bar_tile(style), note="tile of the bar the posts hang from")
        reg.add("skin_post_%d_icon" % i, "skins", post_icon(style))
