"""The map's small landscape: peg tiles, the rope path, trees, bushes, hills, clouds, flowers,
cups, chests, stars and a flag."""
from style import Doc, INK, GO, GOLD, SKY, STOP, WHITE, GREY, light, dark, solid, rrect, shine, star_points
import icons
import ui


def peg_tile(top, glow=False, locked=False):
    w, h = 150, 120
    d = Doc(w, h)
    cx = w / 2
    if glow:
        d.add('<ellipse cx="%g" cy="62" rx="72" ry="52" fill="%s" opacity="0.8" filter="%s"/>' % (
            cx, light(GOLD, 0.3), d.blur(6)))
    d.add('<ellipse cx="%g" cy="100" rx="58" ry="14" fill="%s" opacity="0.22"/>' % (cx, INK))
    side = dark(top, 0.3)
    d.add(solid('<path d="M%g 50 V72 A56 26 0 0 0 %g 72 V50 Z"/><ellipse cx="%g" cy="50" rx="56" ry="26"/>' % (
        cx - 56, cx + 56, cx), side, 5))
    d.add('<ellipse cx="%g" cy="50" rx="56" ry="26" fill="%s"/>' % (cx, d.shade(top, 24, 76, 0.4, 0.05)))
    d.add('<ellipse cx="%g" cy="50" rx="56" ry="26" fill="none" stroke="%s" stroke-width="4"/>' % (cx, INK))
    d.add('<ellipse cx="%g" cy="48" rx="38" ry="15" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.55"/>' % cx)
    d.add(shine(cx - 26, 40, 10, 4, -10, 0.7))
    if locked:
        lk = icons.lock()
        d.defs.extend(lk.defs)
        d.add('<g transform="translate(%g 14) scale(0.42)">%s</g>' % (cx - 27, "".join(lk.body)))
    return d


def rope_path():
    w, h = 128, 32
    d = Doc(w, h)
    base = "#E8B66A"
    d.add('<rect x="0" y="6" width="%d" height="20" fill="%s"/>' % (w, d.shade(base, 6, 26, 0.35, 0.2)))
    for x in range(-16, w + 16, 16):
        d.add('<path d="M%d 26 L%d 6" stroke="%s" stroke-width="5" opacity="0.35" stroke-linecap="round"/>' % (
            x, x + 12, dark(base, 0.4)))
    d.add('<path d="M0 6 H%d M0 26 H%d" stroke="%s" stroke-width="4"/>' % (w, w, INK))
    d.add('<path d="M0 12 H%d" stroke="#FFFFFF" stroke-width="3" opacity="0.45"/>' % w)
    return d


def tree_round():
    d = Doc(140, 180)
    d.add('<ellipse cx="70" cy="168" rx="40" ry="9" fill="%s" opacity="0.2"/>' % INK)
    d.add(solid(rrect(60, 100, 20, 68, 8), d.shade("#A0673A", 100, 168), 5))
    d.add(solid('<circle cx="70" cy="66" r="52"/><circle cx="36" cy="92" r="28"/><circle cx="104" cy="92" r="28"/>',
                d.shade(GO, 14, 120, 0.35, 0.15), 5))
    d.add(shine(50, 42, 16, 9, -30, 0.4))
    for x, y in ((88, 60), (56, 84), (92, 100)):
        d.add('<circle cx="%d" cy="%d" r="6" fill="%s" stroke="%s" stroke-width="2.5"/>' % (x, y, STOP, INK))
    return d


def tree_pine():
    d = Doc(120, 190)
    d.add('<ellipse cx="60" cy="178" rx="34" ry="8" fill="%s" opacity="0.2"/>' % INK)
    d.add(solid(rrect(50, 140, 20, 38, 6), d.shade("#A0673A", 140, 178), 5))
    pine = "#2FAE6A"
    d.add(solid('<path d="M60 10 L100 70 H20 Z"/><path d="M60 44 L108 110 H12 Z"/><path d="M60 80 L114 148 H6 Z"/>',
                d.shade(pine, 10, 150, 0.35, 0.15), 5))
    d.add('<path d="M60 22 L42 56" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.35"/>')
    return d


def bush():
    d = Doc(140, 90)
    d.add('<ellipse cx="70" cy="80" rx="56" ry="8" fill="%s" opacity="0.2"/>' % INK)
    d.add(solid('<circle cx="40" cy="54" r="28"/><circle cx="72" cy="42" r="34"/><circle cx="104" cy="56" r="26"/>'
                '<rect x="14" y="54" width="116" height="26" rx="13"/>', d.shade("#5BCB63", 8, 80, 0.35, 0.15), 5))
    d.add(shine(60, 26, 12, 6, -20, 0.4))
    return d


def hill():
    d = Doc(320, 150)
    d.add(solid('<path d="M8 146 C60 20 200 -10 312 146 Z"/>', d.shade("#86D67E", 10, 146, 0.3, 0.1), 5))
    d.add('<path d="M70 70 C110 34 170 30 210 56" stroke="#FFFFFF" stroke-width="8" fill="none" opacity="0.35" '
          'stroke-linecap="round"/>')
    return d


def cloud():
    d = Doc(200, 110)
    d.add(solid('<ellipse cx="100" cy="74" rx="88" ry="28"/><circle cx="70" cy="56" r="32"/>'
                '<circle cx="118" cy="46" r="40"/>', d.vgrad([(0, WHITE), (1, "#E4F3FF")], 6, 104), 4))
    d.add(shine(106, 26, 14, 6, -10, 0.8))
    return d


def flower(colour):
    d = Doc(64, 80)
    d.add('<path d="M32 40 V76" stroke="%s" stroke-width="9" stroke-linecap="round"/>' % INK)
    d.add('<path d="M32 40 V76" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % GO)
    d.add(solid('<ellipse cx="22" cy="66" rx="10" ry="5" transform="rotate(-30 22 66)"/>', GO, 3))
    petals = "".join('<circle cx="%g" cy="%g" r="10"/>' % (32 + 13 * c, 28 + 13 * s) for c, s in (
        (1, 0), (0.31, 0.95), (-0.81, 0.59), (-0.81, -0.59), (0.31, -0.95)))
    d.add(solid(petals, d.shade(colour, 10, 46, 0.35, 0.1), 3.5))
    d.add('<circle cx="32" cy="28" r="8" fill="%s" stroke="%s" stroke-width="3"/>' % (GOLD, INK))
    return d


def rock():
    d = Doc(100, 70)
    d.add(solid('<path d="M10 62 Q6 34 30 22 Q50 6 70 18 Q94 26 92 62 Z"/>', d.shade("#B4ADC2", 10, 62, 0.35, 0.15), 5))
    d.add(shine(38, 28, 10, 5, -20, 0.6))
    return d


def flag():
    d = Doc(100, 150)
    d.add('<ellipse cx="30" cy="140" rx="22" ry="6" fill="%s" opacity="0.2"/>' % INK)
    d.add(solid(rrect(24, 14, 10, 128, 5), d.shade("#C9CED9", 14, 140), 4))
    d.add(solid('<path d="M34 20 C56 12 70 30 94 22 V66 C70 74 56 56 34 64 Z"/>', d.shade(STOP, 14, 74, 0.35, 0.15),
                5))
    d.add('<circle cx="29" cy="14" r="8" fill="%s" stroke="%s" stroke-width="4"/>' % (GOLD, INK))
    d.add('<path d="M44 28 C58 22 70 36 86 30" stroke="#FFFFFF" stroke-width="5" fill="none" opacity="0.45" '
          'stroke-linecap="round"/>')
    return d


def pedestal(inner, colour, scale=0.9):
    """An icon standing on a little round plinth, for the map."""
    d = Doc(150, 160)
    d.add('<ellipse cx="75" cy="146" rx="56" ry="11" fill="%s" opacity="0.2"/>' % INK)
    d.add(solid('<path d="M25 126 V136 A50 14 0 0 0 125 136 V126 Z"/><ellipse cx="75" cy="126" rx="50" ry="14"/>',
                dark(colour, 0.3), 4))
    d.add('<ellipse cx="75" cy="126" rx="50" ry="14" fill="%s" stroke="%s" stroke-width="4"/>' % (
        d.shade(colour, 112, 140, 0.35, 0.05), INK))
    d.defs.extend(inner.defs)
    d.add('<g transform="translate(%g %g) scale(%g)">%s</g>' % (75 - 64 * scale, 128 - 120 * scale, scale,
                                                                "".join(inner.body)))
    return d


def small_star(on):
    d = ui.small_star(48, on)
    return d


def grass_tuft():
    """A tuft of grass blades standing on the meadow, on a clear ground."""
    s = 128
    d = Doc(s, s)
    blades = [(40, 112, 30, 52), (52, 112, 50, 30), (64, 112, 72, 40), (76, 112, 94, 58), (58, 112, 40, 70),
              (70, 112, 86, 80)]
    for x0, y0, x1, y1 in blades:
        d.add('<path d="M%d %d Q%d %d %d %d" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round"/>' % (
            x0, y0, (x0 + x1) / 2, y0 - 20, x1, y1, INK))
    for x0, y0, x1, y1 in blades:
        d.add('<path d="M%d %d Q%d %d %d %d" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % (
            x0, y0, (x0 + x1) / 2, y0 - 20, x1, y1, "#5FBF5A"))
    d.add('<path d="M52 108 Q51 80 50 36" fill="none" stroke="#A8E68F" stroke-width="2.5" stroke-linecap="round"/>')
    return d


def build(reg):
    reg.add("map_peg", "map", peg_tile(SKY))
    reg.add("map_peg_selected", "map", peg_tile(GOLD, glow=True))
    reg.add("map_peg_done", "map", peg_tile(GO))
    reg.add("map_peg_locked", "map", peg_tile(GREY, locked=True))
    reg.add("map_path", "map", rope_path(), note="tiles horizontally")
    reg.add("map_tree_round", "map", tree_round())
    reg.add("map_tree_pine", "map", tree_pine())
    reg.add("map_bush", "map", bush())
    reg.add("map_hill", "map", hill())
    reg.add("map_cloud", "map", cloud())
    reg.add("map_flower_red", "map", flower(STOP))
    reg.add("map_flower_pink", "map", flower("#FF7AB6"))
    reg.add("map_flower_blue", "map", flower(SKY))
    reg.add("map_rock", "map", rock())
    reg.add("map_flag", "map", flag())
    reg.add("map_cup", "map", pedestal(icons.cup(), GOLD))
    reg.add("map_cup_locked", "map", pedestal(locked_cup(), GREY))
    reg.add("map_chest", "map", pedestal(icons.chest(False), "#C27A3E"))
    reg.add("map_gift", "map", pedestal(icons.gift(False), STOP, 0.8))
    reg.add("map_star", "map", small_star(True))
    reg.add("map_star_empty", "map", small_star(False))
    reg.add("map_grass", "map", grass_tuft(), note="a tuft standing on the meadow")


def locked_cup():
    d = icons.new()
    d.add(ui.cup_shape(d, 128, "#B8AEC6"))
    lk = icons.lock()
    d.defs.extend(lk.defs)
    d.add('<g transform="translate(58 58) scale(0.5)">%s</g>' % "".join(lk.body))
    return icons.done(d)
