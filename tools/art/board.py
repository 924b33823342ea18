"""The board's parts: face decals for the rope-end knobs, peg sockets, the base and the post bar."""
from style import Doc, INK, GO, GOLD, WHITE, light, dark, solid, rrect, shine, star_points
import ui


def face_decal(mood):
    d = Doc(96, 96)
    d.add(ui.face(d, 48, 48, 44, mood))
    return d


def socket(free):
    s = 128
    d = Doc(s, s)
    c = s / 2
    d.add('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="0.2"/>' % (c, c + 6, 54, INK))
    rim = "#E7DDF0" if free else "#B9AEC8"
    d.add(solid('<circle cx="%g" cy="%g" r="50"/>' % (c, c), d.shade(rim, c - 50, c + 50, 0.4, 0.15), 5))
    # the hollow: dark inside, lit at its lower lip
    d.add('<circle cx="%g" cy="%g" r="30" fill="%s" stroke="%s" stroke-width="4"/>' % (
        c, c, d.vgrad([(0, "#4B3F5C"), (1, "#7D7090")], c - 30, c + 30), INK))
    if free:
        d.add('<circle cx="%g" cy="%g" r="40" fill="none" stroke="%s" stroke-width="4" stroke-dasharray="8 8" '
              'opacity="0.9"/>' % (c, c, GO))
    d.add(shine(c - 24, c - 30, 12, 6, -30, 0.6))
    return d


def base():
    w, h = 400, 120
    d = Doc(w, h)
    wood = "#C98A52"
    d.add('<g filter="%s">' % d.shadow(dy=6, blur=4, opacity=0.3))
    d.add(solid(rrect(8, 8, w - 16, h - 22, 30), dark(wood, 0.3), 5))
    d.add('</g>')
    d.add(rrect(8, 8, w - 16, h - 40, 30, 'fill="%s"' % d.shade(wood, 8, h - 32, 0.3, 0.05)))
    for y in (36, 60):
        d.add('<path d="M40 %d H%d" stroke="%s" stroke-width="3" opacity="0.25" stroke-linecap="round"/>' % (
            y, w - 40, dark(wood, 0.4)))
    d.add(rrect(30, 16, w - 60, 12, 6, 'fill="#FFFFFF" opacity="0.3"'))
    return d


def bar():
    w, h = 400, 64
    d = Doc(w, h)
    d.add('<g filter="%s">' % d.shadow(dy=4, blur=3, opacity=0.3))
    d.add(solid(rrect(6, 8, w - 12, h - 20, (h - 20) / 2), d.shade("#B86F3A", 8, h - 12, 0.35, 0.15), 5))
    d.add('</g>')
    d.add(rrect(26, 14, w - 52, 9, 4.5, 'fill="#FFFFFF" opacity="0.35"'))
    for x in (22, w - 22):
        d.add('<circle cx="%d" cy="%g" r="7" fill="%s" stroke="%s" stroke-width="3"/>' % (x, h / 2 - 4, GOLD, INK))
    return d


def plank():
    """The board's base as the level camera sees it: a rounded wooden plank, its top lit from above
    with a grain, a darker front lip, and its soft shadow on the table. It is drawn on a quad that
    faces the camera, sized so that the plank covers the box it stands for (660 x 142 of 700 x 170)."""
    w, h = 700, 170
    x, y, pw, ph, lip = 20, 8, 660, 142, 34
    d = Doc(w, h)
    wood = "#D29A63"
    d.add('<g filter="%s">' % d.shadow(dy=9, blur=6, opacity=0.28))
    d.add(solid(rrect(x, y, pw, ph, 34), d.shade(dark(wood, 0.28), y + ph - lip, y + ph, 0.1, 0.2), 5))
    d.add('</g>')
    top = ph - lip + 6
    d.add(rrect(x, y, pw, top, 34, 'fill="%s"' % d.shade(wood, y, y + top, 0.32, 0.04)))
    # Grain: long soft strokes that bend a little, as sawn wood shows.
    grain = dark(wood, 0.22)
    for gy, bend, x0, x1 in ((34, 3, 70, 420), (52, -2, 260, 630), (72, 2, 90, 560), (90, -3, 380, 620)):
        d.add('<path d="M%d %d Q%d %d %d %d" stroke="%s" stroke-width="3" opacity="0.3" fill="none" '
              'stroke-linecap="round"/>' % (x0, gy, (x0 + x1) / 2, gy + bend, x1, gy, grain))
    d.add('<ellipse cx="560" cy="80" rx="14" ry="6" fill="none" stroke="%s" stroke-width="3" opacity="0.28"/>'
          % grain)
    # The edge where the top meets the lip, and the highlight along the back edge.
    d.add('<path d="M%d %d H%d" stroke="%s" stroke-width="3" opacity="0.45" stroke-linecap="round"/>' % (
        x + 20, y + top, x + pw - 20, dark(wood, 0.45)))
    d.add(rrect(x + 28, y + 9, pw - 56, 10, 5, 'fill="#FFFFFF" opacity="0.35"'))
    return d


def fx_confetti():
    """A white paper square for the win's confetti, folded once so that it shows two shades as it
    tumbles; the effect tints it to each colour. Square, as particles are."""
    s = 48
    d = Doc(s, s)
    d.add('<g transform="rotate(-18 24 24)">')
    d.add(rrect(8, 14, 32, 20, 3, 'fill="#FFFFFF"'))
    d.add('<path d="M24 14 H37 Q40 14 40 17 V31 Q40 34 37 34 H24 Z" fill="#DCD5E6"/>')
    d.add(rrect(11, 17, 10, 4, 2, 'fill="#FFFFFF" opacity="0.9"'))
    d.add('</g>')
    return d


def fx_star():
    """A white star for particles: the effect tints it to its rope's colour, keeping the ink outline."""
    s = 96
    d = Doc(s, s)
    pts = star_points(s / 2, s / 2 + 3, 42, 19)
    d.add(solid('<polygon points="%s"/>' % pts, d.vgrad([(0, "#FFFFFF"), (0.6, "#F4F1F7"), (1, "#D9D2E3")], 8, 90),
                5))
    d.add(shine(36, 34, 9, 5, -30, 0.9))
    return d


def shadow_blob():
    d = Doc(128, 64)
    d.add('<ellipse cx="64" cy="32" rx="56" ry="22" fill="%s" opacity="0.35" filter="%s"/>' % (INK, d.blur(5)))
    return d


def build(reg):
    for mood in ("calm", "worried", "happy", "joy", "sleepy"):
        reg.add("face_" + mood, "board", face_decal(mood))
    reg.add("peg_socket_free", "board", socket(True))
    reg.add("peg_socket_taken", "board", socket(False))
    reg.add("board_base", "board", base(), [60, 50, 60, 40])
    reg.add("post_bar", "board", bar(), [36, 20, 36, 20])
    reg.add("shadow_blob", "board", shadow_blob())
    reg.add("fx_star", "board", fx_star(), note="white, for particles that tint it")
    reg.add("fx_confetti", "board", fx_confetti(), note="white paper strip, for particles that tint it")
    reg.add("board_plank", "board", plank(), note="the base of the board, on a quad facing the level camera")
