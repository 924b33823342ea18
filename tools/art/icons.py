"""Icons, 128 px: each drawn with a gradient, a highlight and an ink outline."""
import math

from style import (Doc, INK, GO, VIDEO, GOLD, SKY, STOP, GREY, WHITE, ROPES, light, dark, solid, stroke_solid,
                   rrect, shine, star_points)
import ui

S = 128


def new():
    d = Doc(S, S)
    d.add('<g filter="%s">' % d.shadow(dy=4, blur=2.5, opacity=0.3))
    return d


def done(d):
    d.add('</g>')
    return d


def coin_at(d, cx, cy, r):
    out = solid('<circle cx="%g" cy="%g" r="%g"/>' % (cx, cy, r), d.shade("#FFC21A", cy - r, cy + r, 0.5, 0.15), r * 0.1)
    out += '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g"/>' % (
        cx, cy, r * 0.72, "#E39A00", r * 0.09)
    out += '<polygon points="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (
        star_points(cx, cy + r * 0.03, r * 0.42, r * 0.19, 4, -90), "#F0A400", "#D48600", r * 0.05)
    out += shine(cx - r * 0.38, cy - r * 0.42, r * 0.2, r * 0.11, -40, 0.8)
    return out


def coin():
    d = new()
    d.add(coin_at(d, 64, 62, 52))
    return done(d)


def flat_coin(d, cx, cy, rx):
    ry, t = rx * 0.42, rx * 0.3
    body = ('<path d="M%g %g V%g A%g %g 0 0 0 %g %g V%g Z"/>' % (cx - rx, cy, cy + t, rx, ry, cx + rx, cy + t, cy)
            + '<ellipse cx="%g" cy="%g" rx="%g" ry="%g"/>' % (cx, cy, rx, ry))
    out = solid(body, "#E39A00", 5)
    out += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (cx, cy, rx, ry, d.shade("#FFC21A", cy - ry,
                                                                                             cy + ry, 0.5, 0.1))
    out += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="none" stroke="#E39A00" stroke-width="3"/>' % (
        cx, cy, rx * 0.7, ry * 0.7)
    return out


def coin_stack():
    d = new()
    for i, y in enumerate((96, 78, 60)):
        d.add(flat_coin(d, 52, y, 38))
    d.add(coin_at(d, 90, 70, 30))
    return done(d)


def star(on):
    d = new()
    pts = star_points(64, 68, 58, 27)
    if on:
        d.add(solid('<polygon points="%s"/>' % pts, d.shade(GOLD, 10, 120, 0.5, 0.25), 6))
        d.add('<polygon points="%s" fill="%s" opacity="0.5"/>' % (star_points(64, 72, 34, 16), light(GOLD, 0.5)))
        d.add(shine(46, 50, 10, 6, -30, 0.85))
    else:
        d.add(solid('<polygon points="%s"/>' % pts, d.vgrad([(0, "#9C90AE"), (1, "#76698A")], 10, 120), 6))
        d.add('<polygon points="%s" fill="%s" opacity="0.45"/>' % (star_points(64, 72, 34, 16), "#5F5373"))
    return done(d)


def gear():
    d = new()
    teeth = "".join('<rect x="54" y="8" width="20" height="30" rx="6" transform="rotate(%g 64 64)"/>' % (i * 45)
                    for i in range(8))
    d.add(solid(teeth + '<circle cx="64" cy="64" r="40"/>', d.shade("#9AA3B8", 8, 120, 0.5, 0.2), 5))
    d.add('<circle cx="64" cy="64" r="16" fill="#5A5170" stroke="%s" stroke-width="5"/>' % INK)
    d.add(shine(46, 42, 10, 6, -40, 0.7))
    return done(d)


def arc_path(cx, cy, r, a0, a1):
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return "M%.2f %.2f A%g %g 0 %d 1 %.2f %.2f" % (x0, y0, r, r, large, x1, y1), (x1, y1)


def arrowhead(x, y, ang, size):
    a = math.radians(ang)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux
    tip = (x + ux * size, y + uy * size)
    b1 = (x + px * size * 0.9, y + py * size * 0.9)
    b2 = (x - px * size * 0.9, y - py * size * 0.9)
    return '<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f"/>' % (tip + b1 + b2)


def restart():
    d = new()
    path, end = arc_path(64, 66, 38, -50, 200)
    fill = d.shade(SKY, 20, 110, 0.45, 0.2)
    d.add(stroke_solid(path, 20, fill, 6, cap="butt"))
    # the head points along the arc's direction of travel (angles grow clockwise on screen)
    d.add(solid(arrowhead(end[0], end[1], 200 + 90, 22), fill, 6))
    d.add(shine(84, 40, 8, 4, 40, 0.7))
    return done(d)


def undo():
    d = new()
    fill = d.shade(VIDEO, 20, 110, 0.45, 0.2)
    path = "M44 50 H76 A26 26 0 0 1 76 102 H52"
    d.add(stroke_solid(path, 20, fill, 6))
    d.add(solid('<polygon points="14,50 46,24 46,76"/>', fill, 6))
    d.add(shine(34, 46, 7, 4, -40, 0.8))
    return done(d)


def skip():
    d = new()
    fill = d.shade(GO, 24, 104, 0.45, 0.2)
    d.add(solid('<polygon points="14,28 58,64 14,100"/><polygon points="52,28 96,64 52,100"/>'
                + rrect(98, 28, 18, 72, 6), fill, 6))
    d.add(shine(26, 48, 6, 10, 0, 0.7))
    return done(d)


def back():
    d = new()
    fill = d.shade(SKY, 20, 110, 0.45, 0.2)
    d.add(solid('<polygon points="12,64 58,20 58,44 112,44 112,84 58,84 58,108"/>', fill, 6))
    d.add(shine(60, 54, 18, 5, 0, 0.6))
    return done(d)


def caret():
    # The open-me mark of a dropdown: a chunky chevron pointing down.
    d = new()
    d.add(stroke_solid("M30 46 L64 84 L98 46", 22, d.vgrad([(0, SKY), (1, "#2F86D9")], 30, 96), 6))
    d.add(shine(44, 56, 5, 2, 48, 0.7))
    return done(d)


def close():
    d = new()
    d.add(stroke_solid("M32 32 L96 96 M96 32 L32 96", 24, d.vgrad([(0, WHITE), (1, "#E4DCEE")], 20, 108), 6))
    d.add(shine(40, 38, 6, 3, 45, 0.9))
    return done(d)


def check():
    d = new()
    d.add(stroke_solid("M22 66 L52 96 L108 34", 26, d.shade(GO, 30, 100, 0.4, 0.15), 6))
    d.add(shine(30, 64, 5, 3, 45, 0.8))
    return done(d)


def plus():
    d = new()
    d.add(stroke_solid("M64 24 V104 M24 64 H104", 26, d.shade(GO, 24, 104, 0.4, 0.15), 6))
    return done(d)


def scissors():
    d = new()
    steel = d.shade("#D9DEE8", 10, 80, 0.6, 0.2)
    d.add(solid('<path d="M58 72 L92 10 Q102 20 96 34 L70 80 Z"/><path d="M70 72 L36 10 Q26 20 32 34 L58 80 Z"/>',
                steel, 5))
    handle = d.shade(STOP, 70, 124, 0.4, 0.15)
    for cx in (42, 86):
        d.add('<circle cx="%d" cy="98" r="20" fill="none" stroke="%s" stroke-width="24"/>' % (cx, INK))
        d.add('<circle cx="%d" cy="98" r="20" fill="none" stroke="%s" stroke-width="12"/>' % (cx, handle))
    d.add('<circle cx="64" cy="74" r="7" fill="%s" stroke="%s" stroke-width="4"/>' % (GOLD, INK))
    d.add(shine(36, 88, 6, 3, -40, 0.8) + shine(80, 88, 6, 3, -40, 0.8))
    return done(d)


def peg_add():
    d = new()
    wood = d.shade("#C98A52", 60, 118, 0.35, 0.2)
    d.add(solid('<ellipse cx="54" cy="100" rx="44" ry="18"/>', wood, 5))
    d.add('<ellipse cx="54" cy="96" rx="32" ry="11" fill="%s"/>' % light("#C98A52", 0.25))
    d.add(solid(rrect(42, 36, 24, 62, 10), d.vgrad([(0, "#EDE6F4"), (1, "#B2A7C2")], 36, 98, 0, 0), 5))
    d.add(shine(49, 48, 3, 8, 0, 0.8))
    d.add(solid('<circle cx="96" cy="36" r="26"/>', d.shade(GO, 10, 62, 0.4, 0.15), 5))
    d.add('<path d="M96 22 V50 M82 36 H110" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round"/>')
    return done(d)


def video_badge():
    d = new()
    d.add(solid(rrect(10, 22, 108, 84, 22), d.vgrad([(0, WHITE), (1, "#F1E3D2")], 22, 106), 6))
    d.add(solid('<path d="M50 42 L88 64 L50 86 Z"/>', d.shade(VIDEO, 42, 86, 0.3, 0.15), 4))
    d.add(shine(30, 36, 10, 5, -20, 0.9))
    return done(d)


def video_variant(icon):
    """An item's picture for its video button: the icon on a paper token, so that it reads on the orange
    of the button (whose own badge says "video")."""
    d = new()
    d.defs.extend(icon.defs)
    d.add(solid('<circle cx="64" cy="64" r="54"/>', d.vgrad([(0, WHITE), (1, "#F1E3D2")], 10, 118), 5))
    d.add(shine(40, 34, 14, 7, -35, 0.8))
    d.add('<g transform="translate(64 64) scale(0.74) translate(-64 -64)">')
    d.body.extend(icon.body)
    d.add('</g>')
    return done(d)


def speaker(d, fill):
    return solid('<path d="M14 48 H36 L66 22 V106 L36 80 H14 Z"/>', fill, 6)


def sound(on):
    d = new()
    fill = d.shade(SKY, 20, 110, 0.45, 0.2)
    d.add(speaker(d, fill))
    if on:
        d.add(stroke_solid("M80 44 Q92 64 80 84", 9, WHITE, 5))
        d.add(stroke_solid("M94 30 Q116 64 94 98", 9, WHITE, 5))
    else:
        d.add(stroke_solid("M82 46 L112 82 M112 46 L82 82", 12, d.shade(STOP, 40, 90), 5))
    d.add(shine(24, 56, 5, 3, 0, 0.8))
    return done(d)


def music(on):
    d = new()
    fill = d.shade("#B07CF0", 14, 114, 0.45, 0.2)
    d.add(solid('<ellipse cx="36" cy="96" rx="20" ry="15" transform="rotate(-20 36 96)"/>'
                '<ellipse cx="92" cy="84" rx="20" ry="15" transform="rotate(-20 92 84)"/>'
                '<path d="M46 96 V30 L108 16 V84 L100 84 V34 L54 44 V96 Z"/>', fill, 6))
    d.add(shine(30, 90, 6, 3, -20, 0.8))
    if not on:
        d.add(stroke_solid("M18 18 L110 110", 12, d.shade(STOP, 20, 110), 5))
    return done(d)


def vibrate(on):
    d = new()
    d.add(solid(rrect(40, 14, 48, 100, 12), d.shade("#6F7FA0", 14, 114, 0.4, 0.2), 6))
    d.add(rrect(47, 26, 34, 70, 5, 'fill="%s"' % d.vgrad([(0, "#BFE6FF"), (1, SKY)], 26, 96)))
    d.add('<circle cx="64" cy="104" r="4" fill="%s"/>' % light("#6F7FA0", 0.5))
    if on:
        for sx in (-1, 1):
            x = 64 + sx * 42
            d.add(stroke_solid("M%d 40 L%d 52 L%d 64 L%d 76 L%d 88" % (x, x + sx * 8, x, x + sx * 8, x), 6, WHITE, 4))
    else:
        d.add(stroke_solid("M18 18 L110 110", 12, d.shade(STOP, 20, 110), 5))
    d.add(shine(52, 34, 4, 8, 0, 0.6))
    return done(d)


def gift(open_):
    d = new()
    box, band = d.shade(STOP, 56, 118, 0.35, 0.15), d.shade(GOLD, 50, 118, 0.45, 0.15)
    d.add(solid(rrect(18, 58, 92, 60, 10), box, 6))
    d.add(rrect(56, 58, 16, 60, 0, 'fill="%s"' % band))
    if open_:
        # the lid flies up and light comes out
        d.add('<polygon points="30,58 98,58 118,4 10,4" fill="%s"/>' % d.vgrad([(0, GOLD, 0), (1, light(GOLD, 0.5),
                                                                                         0.9)], 4, 58))
        d.add('<g transform="rotate(-18 30 30)">')
        d.add(solid(rrect(10, 22, 100, 24, 8), box, 6))
        d.add(rrect(52, 22, 16, 24, 0, 'fill="%s"' % band))
        d.add('</g>')
        for x, y in ((96, 30), (28, 62), (108, 62)):
            d.add(solid('<polygon points="%s"/>' % star_points(x, y, 10, 4, 4, 0), WHITE, 2.5))
    else:
        d.add(solid('<path d="M64 38 C40 8 22 30 60 40 Z"/><path d="M64 38 C88 8 106 30 68 40 Z"/>', band, 5))
        d.add(solid(rrect(10, 36, 108, 26, 8), box, 6))
        d.add(rrect(56, 36, 16, 26, 0, 'fill="%s"' % band))
        d.add(shine(26, 44, 8, 4, 0, 0.7))
    d.add('<path d="M22 96 H106" stroke="%s" stroke-width="6" opacity="0.15"/>' % INK)
    return done(d)


def capsule_machine():
    d = new()
    d.add(solid(rrect(26, 62, 76, 60, 12), d.shade(STOP, 62, 122, 0.35, 0.15), 6))
    d.add(solid('<circle cx="64" cy="44" r="38"/>', d.vgrad([(0, "#E9F7FF"), (1, "#BDE3FA")], 6, 82), 6))
    for (x, y, c) in ((46, 58, ROPES[0][1]), (70, 62, ROPES[2][1]), (56, 40, ROPES[3][1]), (80, 42, ROPES[1][1])):
        d.add('<circle cx="%d" cy="%d" r="11" fill="%s" stroke="%s" stroke-width="3"/>' % (x, y, c, INK))
        d.add('<path d="M%d %d h22" stroke="%s" stroke-width="2"/>' % (x - 11, y, INK))
    d.add(shine(44, 24, 12, 6, -35, 0.9))
    d.add(solid(rrect(40, 84, 28, 26, 6), "#7A2740", 4))
    d.add(solid('<circle cx="86" cy="96" r="9"/>', d.shade(GOLD, 86, 106), 4))
    return done(d)


def capsule_ball(colour):
    d = new()
    c = dict(ROPES)[colour]
    d.add(solid('<circle cx="64" cy="64" r="50"/>', WHITE, 6))
    d.add('<path d="M14 64 A50 50 0 0 1 114 64 Z" fill="%s"/>' % d.shade(c, 14, 64, 0.4, 0.05))
    d.add('<path d="M14 64 A50 50 0 0 0 114 64 Z" fill="%s"/>' % d.vgrad([(0, WHITE), (1, "#E2DAEA")], 64, 114))
    d.add('<path d="M14 64 H114" stroke="%s" stroke-width="6"/>' % INK)
    d.add('<circle cx="64" cy="64" r="50" fill="none" stroke="%s" stroke-width="6"/>' % INK)
    d.add(shine(44, 36, 14, 7, -35, 0.75))
    return done(d)


def cup():
    d = new()
    d.add(ui.cup_shape(d, S, GOLD))
    return done(d)


def chest(open_):
    d = new()
    wood, band = d.shade("#C27A3E", 40, 118, 0.35, 0.15), d.shade(GOLD, 40, 118, 0.45, 0.2)
    if open_:
        d.add('<polygon points="22,64 106,64 124,2 4,2" fill="%s"/>' % d.vgrad([(0, GOLD, 0), (1, light(GOLD, 0.5),
                                                                                        0.9)], 2, 64))
        d.add(solid('<path d="M14 40 Q64 10 114 40 L114 60 L14 60 Z"/>', dark("#C27A3E", 0.2), 6))
        d.add(solid(rrect(28, 50, 72, 18, 8), d.shade("#FFC21A", 50, 68), 4))
    d.add(solid(rrect(12, 60, 104, 56, 10), wood, 6))
    d.add(rrect(12, 76, 104, 8, 0, 'fill="%s"' % band))
    d.add('<path d="M12 76 H116 M12 84 H116" stroke="%s" stroke-width="3"/>' % INK)
    if not open_:
        d.add(solid('<path d="M12 62 V44 Q64 14 116 44 V62 Z"/>', wood, 6))
        d.add('<path d="M12 62 H116" stroke="%s" stroke-width="5"/>' % INK)
        d.add(shine(34, 40, 12, 5, -15, 0.6))
    d.add(solid(rrect(54, 60, 20, 28, 5), band, 4))
    d.add('<circle cx="64" cy="72" r="4" fill="%s"/>' % INK)
    return done(d)


def lock():
    d = new()
    d.add(stroke_solid("M40 60 V42 A24 24 0 0 1 88 42 V60", 14, d.shade("#B8C0D0", 14, 60, 0.5, 0.1), 6, cap="butt"))
    d.add(solid(rrect(22, 56, 84, 62, 14), d.shade(GOLD, 56, 118, 0.45, 0.2), 6))
    d.add(solid('<circle cx="64" cy="80" r="9"/><rect x="59" y="82" width="10" height="20" rx="4"/>', "#7A5A10", 2))
    d.add(shine(38, 68, 8, 4, -15, 0.7))
    return done(d)


def map_pin():
    d = new()
    d.add(solid('<path d="M64 122 C40 90 18 70 18 48 A46 46 0 0 1 110 48 C110 70 88 90 64 122 Z"/>',
                d.shade(STOP, 4, 122, 0.4, 0.2), 6))
    d.add('<circle cx="64" cy="48" r="18" fill="%s" stroke="%s" stroke-width="5"/>' % (WHITE, INK))
    d.add(shine(40, 28, 9, 5, -40, 0.7))
    return done(d)


def hand():
    d = new()
    skin = d.vgrad([(0, "#FFF3E8"), (1, "#F7CDAE")], 10, 122)
    shape = ('<path d="M40 70 V24 A11 11 0 0 1 62 24 V58 L64 54 A10 10 0 0 1 84 58 L86 60 A10 10 0 0 1 104 66 '
             'V92 Q104 120 76 120 H64 Q50 120 40 106 L18 78 A10 10 0 0 1 34 66 Z"/>')
    d.add(solid(shape, skin, 6))
    d.add('<path d="M62 58 V72 M84 60 V74" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.6"/>' % INK)
    d.add(shine(48, 26, 4, 9, 0, 0.8))
    return done(d)


def hanger():
    d = new()
    fill = d.shade("#B07CF0", 30, 110, 0.45, 0.2)
    d.add(stroke_solid("M64 40 V34 A12 12 0 1 1 76 22", 8, d.shade("#B8C0D0", 10, 40), 5))
    d.add(solid('<path d="M64 38 L118 84 Q124 96 110 96 H18 Q4 96 10 84 Z"/>', fill, 6))
    d.add('<path d="M26 86 L64 54 L102 86 Z" fill="%s" opacity="0.25"/>' % INK)
    d.add(shine(44, 60, 10, 4, -40, 0.7))
    return done(d)


def shield():
    d = new()
    d.add(solid('<path d="M64 8 L112 24 V58 C112 90 90 110 64 122 C38 110 16 90 16 58 V24 Z"/>',
                d.shade(GO, 8, 122, 0.4, 0.2), 6))
    d.add('<path d="M64 20 L100 32 V58 C100 84 84 100 64 110 Z" fill="#FFFFFF" opacity="0.18"/>')
    d.add(stroke_solid("M40 64 L58 82 L90 46", 12, WHITE, 5))
    d.add(shine(36, 34, 8, 5, -20, 0.7))
    return done(d)


def clock():
    d = new()
    d.add(solid('<circle cx="64" cy="68" r="50"/><rect x="52" y="4" width="24" height="16" rx="5"/>',
                d.shade(SKY, 14, 118, 0.45, 0.2), 6))
    d.add('<circle cx="64" cy="68" r="38" fill="%s" stroke="%s" stroke-width="4"/>' % (
        d.vgrad([(0, WHITE), (1, "#E6EEF7")], 30, 106), INK))
    d.add('<path d="M64 68 V42 M64 68 L82 78" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % INK)
    d.add('<circle cx="64" cy="68" r="6" fill="%s"/>' % STOP)
    return done(d)


def play():
    d = new()
    d.add(solid('<path d="M34 18 Q34 10 42 14 L110 56 Q118 64 110 72 L42 114 Q34 118 34 110 Z"/>',
                d.shade(GO, 14, 114, 0.45, 0.2), 6))
    d.add(shine(46, 40, 5, 10, -30, 0.8))
    return done(d)


def home():
    d = new()
    d.add(solid('<path d="M64 10 L120 60 L106 60 V116 H22 V60 H8 Z"/>', d.shade(GOLD, 10, 116, 0.4, 0.2), 6))
    d.add(solid(rrect(50, 76, 28, 40, 8), d.shade("#C27A3E", 76, 116), 4))
    d.add(shine(40, 52, 10, 4, -40, 0.7))
    return done(d)


def info():
    d = new()
    d.add(solid('<circle cx="64" cy="64" r="52"/>', d.shade(SKY, 12, 116, 0.45, 0.2), 6))
    d.add('<circle cx="64" cy="36" r="9" fill="#FFFFFF"/>')
    d.add('<path d="M64 56 V92" stroke="#FFFFFF" stroke-width="16" stroke-linecap="round"/>')
    d.add(shine(40, 34, 10, 6, -40, 0.6))
    return done(d)


def idcard():
    d = new()
    d.add(solid(rrect(8, 24, 112, 80, 14), d.vgrad([(0, WHITE), (1, "#E6EEF7")], 24, 104), 6))
    d.add(rrect(8, 24, 112, 20, 0, 'fill="%s"' % SKY))
    d.add(rrect(8, 24, 112, 80, 14, 'fill="none" stroke="%s" stroke-width="6"' % INK))
    d.add(solid('<circle cx="38" cy="66" r="11"/><path d="M20 96 Q38 72 56 96 Z"/>', "#B07CF0", 3))
    d.add('<path d="M68 62 H104 M68 78 H96 M68 92 H100" stroke="%s" stroke-width="6" stroke-linecap="round" '
          'opacity="0.5"/>' % INK)
    return done(d)


def document():
    d = new()
    d.add(solid('<path d="M22 10 H82 L108 36 V118 H22 Z"/>', d.vgrad([(0, WHITE), (1, "#E6EEF7")], 10, 118), 6))
    d.add(solid('<path d="M82 10 V36 H108 Z"/>', "#C9D3E3", 4))
    d.add('<path d="M36 56 H92 M36 74 H92 M36 92 H74" stroke="%s" stroke-width="7" stroke-linecap="round" '
          'opacity="0.45"/>' % INK)
    return done(d)


def build(reg):
    table = [
        ("icon_coin", coin()), ("icon_coin_stack", coin_stack()), ("icon_star", star(True)),
        ("icon_star_empty", star(False)), ("icon_settings", gear()), ("icon_restart", restart()),
        ("icon_skip", skip()), ("icon_undo", undo()), ("icon_scissors", scissors()), ("icon_peg_add", peg_add()),
        ("icon_video", video_badge()), ("icon_close", close()), ("icon_sound_on", sound(True)),
        ("icon_sound_off", sound(False)), ("icon_vibrate_on", vibrate(True)), ("icon_vibrate_off", vibrate(False)),
        ("icon_music_on", music(True)), ("icon_music_off", music(False)), ("icon_gift", gift(False)),
        ("icon_gift_open", gift(True)), ("icon_capsule_machine", capsule_machine()), ("icon_cup", cup()),
        ("icon_chest", chest(False)), ("icon_chest_open", chest(True)), ("icon_lock", lock()),
        ("icon_check", check()), ("icon_plus", plus()), ("icon_map_pin", map_pin()), ("icon_hand", hand()),
        ("icon_back", back()), ("icon_store", hanger()), ("icon_no_ads", shield()), ("icon_clock", clock()),
        ("icon_play", play()), ("icon_home", home()), ("icon_info", info()), ("icon_idcard", idcard()),
        ("icon_document", document()), ("icon_caret", caret()),
    ]
    for name, _ in ROPES:
        table.append(("icon_capsule_" + name, capsule_ball(name)))
    # The item table names each item's icon; its video button shows the icon's name + "ad".
    for name, draw in (("icon_scissors", scissors), ("icon_peg_add", peg_add), ("icon_undo", undo)):
        table.append((name + "ad", video_variant(draw())))
    for name, d in table:
        reg.add(name, "icons", d)
