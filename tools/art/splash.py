"""Splash art: the game logo, a calm background, age-rating badges, and the app icon."""
import math

from style import (Doc, INK, PAPER, GO, GOLD, SKY, STOP, WHITE, ROPES, FONT, light, dark, solid, stroke_solid, rrect,
                   shine, text, star_points)
import ui

TITLE = "Dunmarrow"
TITLE_CN = "解绳达人"
# Advance widths of the title's letters in Noto Sans CJK SC Bold, in em, so each letter can be
# placed (and tilted) on its own: rsvg ignores per-glyph dy and rotate lists.
ADVANCE = {"D": 0.70, "u": 0.62, "n": 0.62, "m": 0.94, "a": 0.58, "r": 0.43, "o": 0.60, "w": 0.85}


def bouncy_word(d, word, cx, base, size, fill):
    total = sum(ADVANCE[c] for c in word) * size
    x = cx - total / 2
    out = ""
    for i, ch in enumerate(word):
        adv = ADVANCE[ch] * size
        lx = x + adv / 2
        dy = -size * 0.05 if i % 2 else size * 0.03
        rot = (-5, 4, -3, 5, -4, 3, -5, 4, -3)[i % 9]
        out += '<g transform="rotate(%g %g %g)">%s</g>' % (rot, lx, base + dy, text(lx, base + dy, ch, size, fill=fill,
                                                                                    ow=size * 0.2))
        x += adv * 0.97
    return out


def rope_swoosh(d, path, colour, w=22):
    return stroke_solid(path, w, d.shade(colour, 0, d.h, 0.35, 0.15), 5) + (
        '<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="%g" stroke-linecap="round" opacity="0.45" '
        'stroke-dasharray="2 16"/>' % (path, w * 0.3))


def logo():
    w, h = 640, 400
    d = Doc(w, h)
    # two ropes looping behind the title
    d.add(rope_swoosh(d, "M40 250 C120 60 260 40 330 120 S520 250 600 90", ROPES[2][1]))
    d.add(rope_swoosh(d, "M30 120 C140 260 300 230 360 160 S540 40 610 210", ROPES[0][1]))
    for x, y, c in ((40, 250, ROPES[2][1]), (600, 90, ROPES[2][1]), (30, 120, ROPES[0][1]), (610, 210, ROPES[0][1])):
        d.add(solid('<circle cx="%d" cy="%d" r="22"/>' % (x, y), d.shade(c, y - 22, y + 22, 0.4, 0.15), 5))
        d.add(ui.face(d, x, y + 1, 20, "happy"))
    fill = d.vgrad([(0, "#FFF3B0"), (0.45, GOLD), (1, "#FF9F2E")], 110, 210)
    d.add('<g filter="%s">' % d.shadow(dy=8, blur=3, opacity=0.4))
    d.add(bouncy_word(d, TITLE, w / 2, 204, 100, fill))
    d.add('</g>')
    # the Chinese title on a ribbon below
    rib = ui.ribbon(480, 140, STOP)
    d.defs.extend(rib.defs)
    d.add('<g transform="translate(80 236)">%s</g>' % "".join(rib.body))
    d.add(text(w / 2, 236 + 84, TITLE_CN, 62, ow=10))
    for x, y, r in ((84, 60, 14), (566, 300, 12), (520, 40, 10)):
        d.add(solid('<polygon points="%s"/>' % star_points(x, y, r, r * 0.4, 4, -90), WHITE, 2.5))
    return d


def background():
    w, h = 720, 1280
    d = Doc(w, h)
    d.add('<rect width="%d" height="%d" fill="%s"/>' % (w, h, d.vgrad([(0, "#8FD3FF"), (0.55, "#CDEEFF"),
                                                                        (1, PAPER)], 0, h)))
    d.add('<circle cx="560" cy="230" r="220" fill="%s"/>' % d.rgrad([(0, WHITE, 0.8), (1, WHITE, 0)], 560, 230, 220))
    for cx, cy, s in ((150, 240, 1.0), (520, 430, 0.8), (250, 620, 0.6), (620, 120, 0.5)):
        d.add(cloud(cx, cy, s))
    # gentle hills
    d.add('<path d="M0 1000 C160 900 300 930 420 980 S640 940 720 960 V1280 H0 Z" fill="%s"/>' % d.vgrad(
        [(0, "#A9E6A0"), (1, "#8AD88B")], 900, 1280))
    d.add('<path d="M0 1090 C200 1020 380 1060 520 1100 S680 1060 720 1070 V1280 H0 Z" fill="%s"/>' % d.vgrad(
        [(0, "#7FD37F"), (1, "#62C46A")], 1020, 1280))
    d.add('<path d="M0 1180 C240 1130 480 1190 720 1150 V1280 H0 Z" fill="%s" opacity="0.9"/>' % light(GO, 0.1))
    for x, y in ((80, 1140), (640, 1110), (330, 1220), (520, 1240)):
        d.add('<circle cx="%d" cy="%d" r="8" fill="#FFFFFF" opacity="0.7"/><circle cx="%d" cy="%d" r="4" fill="%s"/>' % (
            x, y, x, y, GOLD))
    return d


def cloud(cx, cy, s):
    parts = ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g"/>' % (cx, cy, 110 * s, 40 * s)
             + '<circle cx="%g" cy="%g" r="%g"/>' % (cx - 40 * s, cy - 22 * s, 44 * s)
             + '<circle cx="%g" cy="%g" r="%g"/>' % (cx + 30 * s, cy - 34 * s, 56 * s))
    return '<g fill="#FFFFFF" opacity="0.85">%s</g>' % parts


def age_badge(age, colour):
    w, h = 120, 156
    d = Doc(w, h)
    d.add('<g filter="%s">' % d.shadow(dy=3, blur=2, opacity=0.3))
    d.add(solid(rrect(6, 6, w - 12, h - 12, 16), WHITE, 4))
    d.add('</g>')
    clip = d.clip(rrect(6, 6, w - 12, h - 12, 16))
    d.add('<rect x="0" y="0" width="%d" height="104" fill="%s" clip-path="%s"/>' % (w, d.shade(colour, 6, 104, 0.2,
                                                                                                 0.1), clip))
    d.add(rrect(6, 6, w - 12, h - 12, 16, 'fill="none" stroke="%s" stroke-width="4"' % INK))
    d.add('<text x="%g" y="84" font-family="%s" font-weight="700" font-size="%d" text-anchor="middle" fill="#FFFFFF">'
          '%d+</text>' % (w / 2, FONT, 64 if age < 10 else 50, age))
    d.add('<text x="%g" y="134" font-family="%s" font-weight="700" font-size="22" text-anchor="middle" fill="%s">'
          '适龄提示</text>' % (w / 2, FONT, INK))
    return d


def app_icon():
    s = 512
    d = Doc(s, s)
    d.add('<rect width="512" height="512" fill="%s"/>' % d.vgrad([(0, "#7CCBFF"), (1, "#3D9BFF")], 0, 512))
    d.add('<circle cx="150" cy="120" r="240" fill="%s"/>' % d.rgrad([(0, WHITE, 0.5), (1, WHITE, 0)], 150, 120, 240))
    # posts bar at the top
    d.add(solid(rrect(56, 70, 400, 44, 22), d.shade("#C27A3E", 70, 114, 0.35, 0.15), 8))
    paths = [("M150 114 C150 260 360 260 360 410", ROPES[0][1]), ("M360 114 C360 260 150 260 150 410", ROPES[1][1])]
    # the yellow rope lies over the red one: drawn last
    for p, c in reversed(paths):
        d.add(stroke_solid(p, 54, d.shade(c, 100, 420, 0.35, 0.15), 9))
        d.add('<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" opacity="0.35" '
              'stroke-dasharray="4 26"/>' % p)
    for x, c, mood in ((150, ROPES[1][1], "happy"), (360, ROPES[0][1], "joy")):
        d.add(solid('<circle cx="%d" cy="410" r="62"/>' % x, d.shade(c, 348, 472, 0.4, 0.15), 9))
        d.add(shine(x - 24, 382, 16, 9, -30, 0.7))
        d.add(ui.face(d, x, 414, 58, mood))
    for x in (150, 360):
        d.add(solid('<circle cx="%d" cy="98" r="24"/>' % x, d.shade("#EDE6F4", 74, 122, 0.3, 0.2), 6))
    return d


def build(reg):
    reg.add("splash_logo", "splash", logo())
    reg.add("splash_bg", "splash", background())
    reg.add("splash_age_8", "splash", age_badge(8, GO))
    reg.add("splash_age_12", "splash", age_badge(12, SKY))
    reg.add("splash_age_16", "splash", age_badge(16, "#F5A623"))
    reg.add("app_icon", "splash", app_icon())
