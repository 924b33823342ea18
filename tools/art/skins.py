"""Dress skins, six of each dress type, each with a store icon.

Rope skins are texture strips (length along x, tiling; the rope's girth along y). Every rope skin
keeps the four rope colours apart by more than hue, for colour-blind players: the colours keep
their lightness order (yellow lightest, then green, red, blue darkest) and each colour carries its
own mark in every skin: yellow plain, red a row of dots, blue rings around the rope, green
diamonds.
"""
import math

from style import (Doc, INK, PAPER, GO, GOLD, SKY, STOP, WHITE, ROPES, light, dark, solid, stroke_solid, rrect,
                   shine, star_points)
import ui

STRIP_W, STRIP_H = 256, 64
ICON = 160

# Lightness shift per colour so that the four stay apart in grey too (yellow, red, blue, green).
LIFT = {"yellow": 0.12, "red": -0.06, "blue": -0.2, "green": 0.0}

ROPE_SKINS = ["twist", "candy", "knit", "braid", "neon", "beads"]
BG_SKINS = ["dots", "stripes", "gingham", "waves", "stars", "confetti"]
KNOB_SKINS = ["ball", "jelly", "gem", "star", "cube", "flower"]
POST_SKINS = ["wood", "metal", "candy", "stone", "crystal", "bamboo"]


def tone(colour, name):
    t = LIFT[name]
    return light(colour, t) if t > 0 else dark(colour, -t)


def rope_mark(name, w, h):
    """The colour's own mark, drawn the same in every skin."""
    out = ""
    if name == "red":
        for x in range(16, w, 32):
            out += '<circle cx="%d" cy="%g" r="5.5" fill="#FFFFFF" stroke="%s" stroke-width="2.5"/>' % (x, h / 2, INK)
    elif name == "blue":
        for x in range(0, w, 64):
            out += ('<rect x="%d" y="0" width="10" height="%d" fill="%s" opacity="0.75"/>'
                    '<rect x="%d" y="0" width="4" height="%d" fill="#FFFFFF" opacity="0.8"/>' % (x + 27, h, INK,
                                                                                                    x + 30, h))
    elif name == "green":
        for x in range(16, w, 32):
            out += ('<path d="M%d %g l7 -8 l7 8 l-7 8 Z" fill="#FFFFFF" stroke="%s" stroke-width="2.5" '
                    'stroke-linejoin="round"/>' % (x - 7, h / 2, INK))
    return out


def rope_strip(skin, name, colour):
    w, h = STRIP_W, STRIP_H
    d = Doc(w, h)
    c = tone(colour, name)
    # mild roundness across the girth; the renderer adds the light from the top left
    d.add('<rect width="%d" height="%d" fill="%s"/>' % (w, h, d.vgrad([(0, light(c, 0.25)), (0.45, c),
                                                                        (1, dark(c, 0.25))], 0, h)))
    hi, lo = light(c, 0.4), dark(c, 0.3)
    if skin == "twist":
        for x in range(-64, w + 64, 32):
            d.add('<path d="M%d %d L%d 0" stroke="%s" stroke-width="12" opacity="0.55"/>' % (x, h, x + 40, lo))
            d.add('<path d="M%d %d L%d 0" stroke="%s" stroke-width="5" opacity="0.6"/>' % (x + 12, h, x + 52, hi))
    elif skin == "candy":
        for x in range(-64, w + 64, 64):
            d.add('<path d="M%d %d L%d %d L%d 0 L%d 0 Z" fill="#FFFFFF" opacity="0.85"/>' % (x, h, x + 22, h, x + 66,
                                                                                             x + 44))
    elif skin == "knit":
        for x in range(0, w, 16):
            for y in range(0, h, 16):
                d.add('<path d="M%d %d L%d %d L%d %d" fill="none" stroke="%s" stroke-width="4" '
                      'stroke-linecap="round" stroke-linejoin="round" opacity="0.55"/>' % (x + 2, y + 3, x + 8, y + 12,
                                                                                            x + 14, y + 3, lo))
                d.add('<path d="M%d %d L%d %d" stroke="%s" stroke-width="2" opacity="0.6" stroke-linecap="round"/>' % (
                    x + 3, y + 2, x + 7, y + 8, hi))
    elif skin == "braid":
        for x in range(-32, w + 32, 32):
            for y, rot in ((h * 0.3, 35), (h * 0.7, -35)):
                d.add('<ellipse cx="%g" cy="%g" rx="20" ry="11" fill="%s" stroke="%s" stroke-width="3" '
                      'transform="rotate(%d %g %g)" opacity="0.9"/>' % (x + (16 if rot < 0 else 0), y, light(c, 0.12),
                                                                         lo, rot, x + (16 if rot < 0 else 0), y))
    elif skin == "neon":
        d.add('<rect x="0" y="%g" width="%d" height="%g" fill="%s" opacity="0.9"/>' % (h * 0.3, w, h * 0.4,
                                                                                       light(c, 0.55)))
        d.add('<rect x="0" y="%g" width="%d" height="%g" fill="#FFFFFF" opacity="0.9"/>' % (h * 0.44, w, h * 0.12))
        d.add('<rect x="0" y="0" width="%d" height="6" fill="%s"/><rect x="0" y="%d" width="%d" height="6" fill="%s"/>'
              % (w, dark(c, 0.5), h - 6, w, dark(c, 0.5)))
    elif skin == "beads":
        for x in range(0, w, 32):
            d.add('<circle cx="%d" cy="%g" r="15" fill="%s" stroke="%s" stroke-width="3"/>' % (x + 16, h / 2,
                                                                                                light(c, 0.1), lo))
            d.add('<circle cx="%d" cy="%g" r="5" fill="#FFFFFF" opacity="0.7"/>' % (x + 11, h / 2 - 7))
            d.add('<rect x="%d" y="%g" width="4" height="10" fill="%s"/>' % (x - 2, h / 2 - 5, lo))
    d.add(rope_mark(name, w, h))
    return d


def rope_icon(skin):
    d = Doc(ICON, ICON)
    # four short rope pieces in a fan, each with its own strip as the paint
    for i, (name, colour) in enumerate(ROPES):
        strip = rope_strip(skin, name, colour)
        pid = d.uid("p")
        d.defs.extend(strip.defs)
        d.defs.append('<pattern id="%s" patternUnits="userSpaceOnUse" width="%d" height="%d" '
                      'patternTransform="translate(0 %g) scale(0.36)">%s</pattern>' % (
                          pid, STRIP_W, STRIP_H, 0, "".join(strip.body)))
        y = 22 + i * 32
        d.add('<g transform="rotate(-12 80 %d)">' % (y + 12))
        d.add(rrect(14, y, 132, 23, 11.5, 'fill="%s" stroke="%s" stroke-width="4"' % ("url(#%s)" % pid, INK)))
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


def knob_shape(d, style, cx, cy, r, colour):
    fill = d.shade(colour, cy - r, cy + r, 0.42, 0.18)
    if style == "ball":
        out = solid('<circle cx="%g" cy="%g" r="%g"/>' % (cx, cy, r), fill, r * 0.1)
        out += shine(cx - r * 0.38, cy - r * 0.42, r * 0.3, r * 0.16, -35, 0.7)
    elif style == "jelly":
        p = ("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
            cx, cy - r, cx + r * 1.25, cy - r * 0.9, cx + r * 1.15, cy + r, cx, cy + r,
            cx - r * 1.15, cy + r, cx - r * 1.25, cy - r * 0.9, cx, cy - r))
        out = solid('<path d="%s"/>' % p, d.vgrad([(0, light(colour, 0.55), 0.95), (1, colour, 0.95)], cy - r, cy + r),
                    r * 0.1)
        for bx, by, br in ((0.5, 0.45, 0.1), (0.62, 0.2, 0.06), (-0.55, 0.55, 0.07)):
            out += '<circle cx="%g" cy="%g" r="%g" fill="#FFFFFF" opacity="0.6"/>' % (cx + bx * r, cy + by * r, br * r)
        out += shine(cx - r * 0.35, cy - r * 0.5, r * 0.34, r * 0.14, -25, 0.85)
    elif style == "gem":
        pts = " ".join("%.1f,%.1f" % (cx + r * math.cos(math.radians(22.5 + 45 * i)),
                                      cy + r * math.sin(math.radians(22.5 + 45 * i))) for i in range(8))
        out = solid('<polygon points="%s"/>' % pts, fill, r * 0.1)
        inner = " ".join("%.1f,%.1f" % (cx + r * 0.55 * math.cos(math.radians(22.5 + 45 * i)),
                                        cy + r * 0.55 * math.sin(math.radians(22.5 + 45 * i))) for i in range(8))
        out += '<polygon points="%s" fill="%s" opacity="0.35"/>' % (inner, light(colour, 0.7))
        for i in range(8):
            a = math.radians(22.5 + 45 * i)
            out += '<path d="M%.1f %.1f L%.1f %.1f" stroke="%s" stroke-width="%g" opacity="0.35"/>' % (
                cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a), cx + r * math.cos(a), cy + r * math.sin(a),
                dark(colour, 0.4), r * 0.04)
        out += '<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f" fill="#FFFFFF" opacity="0.6"/>' % (
            cx - r * 0.7, cy - r * 0.25, cx - r * 0.3, cy - r * 0.72, cx - r * 0.2, cy - r * 0.45)
    elif style == "star":
        out = solid('<polygon points="%s"/>' % star_points(cx, cy + r * 0.08, r * 1.08, r * 0.62), fill, r * 0.12)
        out += shine(cx - r * 0.3, cy - r * 0.3, r * 0.2, r * 0.11, -35, 0.7)
    elif style == "cube":
        out = solid(rrect(cx - r * 0.9, cy - r * 0.9, r * 1.8, r * 1.8, r * 0.4), fill, r * 0.1)
        out += rrect(cx - r * 0.7, cy - r * 0.78, r * 1.4, r * 0.4, r * 0.2, 'fill="#FFFFFF" opacity="0.35"')
        out += rrect(cx - r * 0.9, cy + r * 0.55, r * 1.8, r * 0.35, r * 0.2, 'fill="%s" opacity="0.3"' % dark(
            colour, 0.5))
    else:  # flower
        petals = "".join('<circle cx="%g" cy="%g" r="%g"/>' % (cx + r * 0.6 * math.cos(math.radians(a)),
                                                               cy + r * 0.6 * math.sin(math.radians(a)), r * 0.45)
                         for a in range(0, 360, 60))
        out = solid(petals, fill, r * 0.1)
        out += '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="%g"/>' % (
            cx, cy, r * 0.62, d.shade(light(colour, 0.35), cy - r * 0.6, cy + r * 0.6, 0.4, 0.1), INK, r * 0.06)
        out += shine(cx - r * 0.6, cy - r * 0.6, r * 0.16, r * 0.09, -35, 0.7)
    return out


def knob_mark(name, cx, cy, r):
    """The rope colour's own mark, small, above the face: the same in every knob style."""
    wh = 'fill="#FFFFFF" stroke="%s" stroke-width="%g"' % (INK, r * 0.05)
    if name == "red":
        return "".join('<circle cx="%g" cy="%g" r="%g" %s/>' % (cx + dx * r * 0.24, cy, r * 0.09, wh) for dx in (-1, 0, 1))
    if name == "blue":
        return rrect(cx - r * 0.36, cy - r * 0.09, r * 0.72, r * 0.18, r * 0.09, wh)
    if name == "green":
        k = r * 0.15
        return '<path d="M%g %g l%g %g l%g %g l%g %g Z" %s/>' % (cx - k, cy, k, -k, k, k, -k, k, wh)
    return ""


def knob(style, name, colour, with_face=False):
    s = 128
    d = Doc(s, s)
    d.add('<g filter="%s">%s</g>' % (d.shadow(dy=4, blur=3, opacity=0.3), knob_shape(d, style, 64, 62, 50, colour)))
    d.add(knob_mark(name, 70, 28, 50))
    if with_face:
        d.add(ui.face(d, 64, 66, 40, "calm"))
    return d


def knob_icon(style):
    d = Doc(ICON, ICON)
    d.add('<g filter="%s">%s</g>' % (d.shadow(dy=4, blur=3, opacity=0.3), knob_shape(d, style, 80, 78, 58,
                                                                                     ROPES[0][1])))
    d.add(ui.face(d, 80, 82, 46, "happy"))
    return d


WRAP_W, WRAP_H = 256, 128  # a knob's paint: around the ball along x, pole to pole along y


def knob_wrap(style, name, colour):
    """The paint of a rope end's ball on the board, wrapped around it: the style's pattern over the
    rope's colour, and the colour's own mark in a band around the middle."""
    w, h = WRAP_W, WRAP_H
    d = Doc(w, h)
    c = tone(colour, name)
    hi, lo = light(c, 0.45), dark(c, 0.3)
    d.add('<rect width="%d" height="%d" fill="%s"/>' % (w, h, c))
    if style == "jelly":
        d.add('<rect width="%d" height="%d" fill="%s"/>' % (w, h, light(c, 0.3)))
        for x, y, r in ((20, 30, 9), (70, 90, 6), (120, 40, 11), (170, 96, 7), (215, 30, 8), (240, 80, 5),
                        (96, 20, 5), (150, 70, 4)):
            d.add('<circle cx="%d" cy="%d" r="%d" fill="#FFFFFF" opacity="0.75"/>' % (x, y, r))
    elif style == "gem":
        for x in range(0, w, 32):
            for row in range(4):
                y = row * 32
                shade = hi if (x // 32 + row) % 2 == 0 else lo
                d.add('<path d="M%d %d L%d %d L%d %d Z" fill="%s" opacity="0.8"/>' % (x, y, x + 32, y, x + 16, y + 32,
                                                                                    shade))
    elif style == "star":
        for x in range(16, w, 42):
            for y in (26, 102):
                d.add('<polygon points="%s" fill="#FFFFFF" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
                      % (star_points(x, y, 12, 5.5), lo))
    elif style == "cube":
        for x in range(0, w, 32):
            for y in range(0, h, 32):
                if (x // 32 + y // 32) % 2 == 0:
                    d.add('<rect x="%d" y="%d" width="32" height="32" fill="%s"/>' % (x, y, lo))
    elif style == "flower":
        for x in range(24, w, 52):
            for y in (26, 102):
                for a in range(0, 360, 72):
                    px, py = x + 8 * math.cos(math.radians(a)), y + 8 * math.sin(math.radians(a))
                    d.add('<circle cx="%.1f" cy="%.1f" r="6" fill="#FFFFFF"/>' % (px, py))
                d.add('<circle cx="%d" cy="%d" r="5" fill="%s"/>' % (x, y, GOLD))
    # the colour's mark, round the middle of the ball, so the four stay apart in grey too
    d.add('<rect x="0" y="%d" width="%d" height="24" fill="%s"/>' % (h / 2 - 12, w, dark(c, 0.15)))
    d.add('<g transform="translate(0 %d)">%s</g>' % (h / 2 - 12, rope_mark(name, w, 24)))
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


def build(reg):
    for i, skin in enumerate(ROPE_SKINS):
        for name, colour in ROPES:
            reg.add("skin_rope_%d_%s" % (i, name), "skins", rope_strip(skin, name, colour),
                    note="rope texture, tiles along x" if name == "yellow" else None)
        reg.add("skin_rope_%d_icon" % i, "skins", rope_icon(skin))
    for i, skin in enumerate(BG_SKINS):
        reg.add("skin_bg_%d" % i, "skins", bg_tile(skin), note="tiles both ways")
        reg.add("skin_bg_%d_icon" % i, "skins", bg_icon(skin))
    for i, style in enumerate(KNOB_SKINS):
        for name, colour in ROPES:
            reg.add("skin_knob_%d_%s" % (i, name), "skins", knob(style, name, colour),
                    note="rope end; a face decal (96 px) goes on top, centred at (64, 66)" if name == "yellow" else None)
            reg.add("skin_knob_%d_%s_wrap" % (i, name), "skins", knob_wrap(style, name, colour),
                    note="paint of the rope end's ball on the board" if name == "yellow" else None)
        reg.add("skin_knob_%d_icon" % i, "skins", knob_icon(style))
    for i, style in enumerate(POST_SKINS):
        reg.add("skin_post_%d" % i, "skins", post(style), note="rope attaches at (48, 162)")
        reg.add("skin_post_%d_bar" % i, "skins", bar_tile(style), note="tile of the bar the posts hang from")
        reg.add("skin_post_%d_icon" % i, "skins", post_icon(style))
