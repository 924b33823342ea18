"""The result page's big stars, the bonus wheel, the glow burst and confetti."""
import math

from style import Doc, INK, GO, VIDEO, GOLD, SKY, STOP, WHITE, light, dark, rrect, solid, shine, star_points, text

# Multipliers on the wheel, left to right; the default of the game config's bonus list.
WHEEL = [2, 3, 4, 5, 4, 3, 2]
WHEEL_R = 250


def big_star(s, on):
    d = Doc(s, s)
    c = s / 2
    pts = star_points(c, c + s * 0.04, s * 0.46, s * 0.22)
    d.add('<g filter="%s">' % d.shadow(dy=6, blur=4, opacity=0.35))
    if on:
        d.add(solid('<polygon points="%s"/>' % pts, d.shade("#FFC21A", s * 0.04, s * 0.96, 0.55, 0.2), s * 0.035))
    else:
        # a star still to win: a soft hollow in the paper, darker at its top where the shade falls
        d.add(solid('<polygon points="%s"/>' % pts, d.vgrad([(0, "#B3A8C2"), (0.45, "#CEC5D9"), (1, "#E1DAE8")], 0, s),
                    s * 0.035, extra=""))
    d.add('</g>')
    if on:
        d.add('<polygon points="%s" fill="%s" opacity="0.6"/>' % (star_points(c, c + s * 0.08, s * 0.27, s * 0.13),
                                                                  light(GOLD, 0.55)))
        d.add(shine(c - s * 0.16, c - s * 0.12, s * 0.08, s * 0.045, -30, 0.9))
        d.add(shine(c + s * 0.02, c - s * 0.3, s * 0.03, s * 0.02, 0, 0.9))
    else:
        d.add('<polygon points="%s" fill="%s" opacity="0.35"/>' % (star_points(c, c + s * 0.08, s * 0.27, s * 0.13),
                                                                   "#FFFFFF"))
    return d


def wheel():
    w, h = 540, 312
    d = Doc(w, h)
    cx, cy, R = w / 2, h - 36, WHEEL_R
    colours = [SKY, GO, VIDEO, STOP, VIDEO, GO, SKY]
    n = len(WHEEL)
    d.add('<g filter="%s">' % d.shadow(dy=6, blur=4, opacity=0.35))
    d.add(solid('<path d="M%g %g A%g %g 0 0 1 %g %g Z"/>' % (cx - R - 12, cy, R + 12, R + 12, cx + R + 12, cy),
                d.shade("#7A4FD0", cy - R, cy, 0.3, 0.1), 6))
    d.add('</g>')
    for i, v in enumerate(WHEEL):
        a0, a1 = math.radians(180 + i * 180 / n), math.radians(180 + (i + 1) * 180 / n)
        p = "M%g %g L%g %g A%g %g 0 0 1 %g %g Z" % (cx, cy, cx + R * math.cos(a0), cy + R * math.sin(a0), R, R,
                                                   cx + R * math.cos(a1), cy + R * math.sin(a1))
        col = colours[i]
        fill = d.rgrad([(0, dark(col, 0.1)), (0.7, col), (1, light(col, 0.3))], cx, cy, R)
        d.add('<path d="%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (p, fill, INK))
        am = (a0 + a1) / 2
        tx, ty = cx + R * 0.7 * math.cos(am), cy + R * 0.7 * math.sin(am)
        deg = math.degrees(am) + 90
        d.add('<g transform="rotate(%.2f %.2f %.2f)">%s</g>' % (deg, tx, ty, text(tx, ty + 14, "×%d" % v, 42, ow=8)))
    # bulbs along the rim
    for i in range(15):
        a = math.radians(180 + i * 180 / 14)
        x, y = cx + (R + 2) * math.cos(a), cy + (R + 2) * math.sin(a)
        d.add('<circle cx="%.1f" cy="%.1f" r="6" fill="%s" stroke="%s" stroke-width="2.5"/>' % (x, y, light(GOLD, 0.3),
                                                                                                 INK))
    d.add('<path d="M%g %g H%g" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (cx - R - 12, cy, cx + R + 12,
                                                                                          INK))
    d.add(solid(rrect(cx - R - 22, cy - 4, 2 * R + 44, 30, 14), d.shade("#7A4FD0", cy - 4, cy + 26, 0.3, 0.1), 5))
    d.add(solid('<path d="M%g %g A%g %g 0 0 1 %g %g Z"/>' % (cx - 46, cy, 46, 46, cx + 46, cy),
                d.shade(GOLD, cy - 46, cy, 0.4, 0.1), 5))
    d.add(shine(cx - 16, cy - 30, 10, 5, -20, 0.7))
    return d


def wheel_pointer():
    w, h = 64, 220
    d = Doc(w, h)
    c = w / 2
    d.add('<g filter="%s">' % d.shadow(dy=4, blur=3, opacity=0.35))
    d.add(solid('<path d="M%g 10 L%g %g L%g %g Z"/><circle cx="%g" cy="%g" r="22"/>' % (
        c, c + 16, h - 34, c - 16, h - 34, c, h - 32), d.shade(STOP, 10, h, 0.4, 0.2), 5))
    d.add('</g>')
    d.add('<circle cx="%g" cy="%g" r="9" fill="%s" stroke="%s" stroke-width="3"/>' % (c, h - 32, GOLD, INK))
    d.add('<path d="M%g 28 L%g %g" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.6"/>' % (
        c - 1, c - 6, h - 70))
    return d


def wheel_mask():
    """One slot of the wheel, dark: laid over every slot but the lit one (pivot at the bottom centre)."""
    half = math.radians(90 / len(WHEEL))
    w = int(2 * WHEEL_R * math.sin(half)) + 8
    h = WHEEL_R + 4
    d = Doc(w, h)
    cx, cy = w / 2, h
    x = WHEEL_R * math.sin(half)
    y = WHEEL_R * math.cos(half)
    d.add('<path d="M%g %g L%g %g A%g %g 0 0 1 %g %g Z" fill="%s" opacity="0.5"/>' % (
        cx, cy, cx - x, cy - y, WHEEL_R, WHEEL_R, cx + x, cy - y, INK))
    return d


def burst(s):
    d = Doc(s, s)
    c = s / 2
    g = d.rgrad([(0, WHITE, 0.95), (0.25, light(GOLD, 0.4), 0.7), (1, GOLD, 0)], c, c, c)
    rays = ""
    n = 14
    for i in range(n):
        a0, a1 = math.radians(i * 360 / n - 6), math.radians(i * 360 / n + 6)
        rays += '<path d="M%g %g L%g %g L%g %g Z"/>' % (c, c, c + c * math.cos(a0), c + c * math.sin(a0),
                                                         c + c * math.cos(a1), c + c * math.sin(a1))
    d.add('<g fill="%s">%s</g>' % (g, rays))
    d.add('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (c, c, c * 0.5, d.rgrad([(0, WHITE, 0.9), (1, WHITE, 0)], c, c,
                                                                                  c * 0.5)))
    return d


def glow(s, colour=WHITE):
    d = Doc(s, s)
    c = s / 2
    d.add('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (c, c, c, d.rgrad([(0, colour, 0.9), (0.45, colour, 0.45),
                                                                             (1, colour, 0)], c, c, c)))
    return d


def sparkle(s):
    d = Doc(s, s)
    c = s / 2
    d.add('<polygon points="%s" fill="%s"/>' % (star_points(c, c, c * 0.95, c * 0.16, 4, -90), WHITE))
    d.add('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (c, c, c * 0.4, d.rgrad([(0, WHITE, 1), (1, GOLD, 0)], c, c,
                                                                                  c * 0.4)))
    return d


def confetti(i):
    s = 36
    d = Doc(s, s)
    col = [GOLD, STOP, SKY, GO, VIDEO, "#B07CF0", "#FF7AB6", GOLD][i]
    fill = d.shade(col, 4, 32, 0.35, 0.15)
    shape = [
        '<rect x="8" y="12" width="20" height="12" rx="2" transform="rotate(-20 18 18)"/>',
        '<circle cx="18" cy="18" r="9"/>',
        '<polygon points="18,6 30,28 6,28"/>',
        '<path d="M6 22 Q12 8 18 18 T30 14" fill="none" stroke-width="6"/>',
        '<polygon points="%s"/>' % star_points(18, 19, 13, 6),
        '<rect x="12" y="4" width="12" height="28" rx="4" transform="rotate(30 18 18)"/>',
        '<path d="M18 30 C4 20 8 8 18 14 C28 8 32 20 18 30 Z"/>',
        '<rect x="10" y="10" width="16" height="16" rx="3" transform="rotate(45 18 18)"/>',
    ][i]
    if i == 3:
        d.add('<path d="M6 22 Q12 8 18 18 T30 14" fill="none" stroke="%s" stroke-width="10" stroke-linecap="round"/>'
              % INK)
        d.add('<path d="M6 22 Q12 8 18 18 T30 14" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
              % col)
    else:
        d.add(solid(shape, fill, 2.5))
    return d


def build(reg):
    reg.add("result_star", "result", big_star(200, True))
    reg.add("result_star_empty", "result", big_star(200, False))
    reg.add("wheel_dial", "result", wheel(), note="7 slots of 180/7 degrees each, centre at (270, 276), radius 250")
    reg.add("wheel_pointer", "result", wheel_pointer(), note="pivot at (32, 188), points up")
    reg.add("wheel_mask", "result", wheel_mask(), note="one slot, pivot at the bottom centre, points up")
    reg.add("glow_burst", "result", burst(512))
    reg.add("glow_soft", "result", glow(256))
    reg.add("glow_gold", "result", glow(256, light(GOLD, 0.2)))
    reg.add("sparkle", "result", sparkle(64))
    for i in range(8):
        reg.add("confetti_%d" % i, "result", confetti(i))
