"""The board's parts: face decals for the rope-end knobs, peg sockets, the base and the post bar."""
from style import Doc, INK, GO, GOLD, WHITE, light, dark, solid, rrect, shine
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
