"""The capsule machine and the gift box at page size: the pieces that the pages animate apart."""

from style import Doc, GOLD, INK, STOP, WHITE, SKY, dark, light, rrect, shine, solid


def _new(w, h):
    d = Doc(w, h)
    d.add('<g filter="%s">' % d.shadow(dy=6, blur=4, opacity=0.3))
    return d


def _done(d):
    d.add('</g>')
    return d


def gacha_dome():
    # The glass globe the capsules tumble in; drawn see-through so the capsules show inside.
    d = _new(400, 340)
    d.add('<circle cx="200" cy="176" r="156" fill="none" stroke="%s" stroke-width="12"/>' % INK)
    d.add('<circle cx="200" cy="176" r="150" fill="%s" opacity="0.55"/>'
          % d.rgrad([(0, "#FFFFFF"), (0.7, "#DDF1FD"), (1, "#A9D8F6")], 170, 140, 170))
    d.add(shine(130, 80, 46, 20, -35, 0.85))
    d.add('<ellipse cx="286" cy="250" rx="16" ry="8" fill="#FFFFFF" opacity="0.5" transform="rotate(-40 286 250)"/>')
    return _done(d)


def gacha_body():
    # The machine's red body with a gold rim, a chute at the bottom left and a slot for the knob.
    d = _new(440, 330)
    d.add(solid(rrect(40, 40, 360, 270, 44), d.shade(STOP, 40, 310, 0.35, 0.18), 8))
    d.add(solid(rrect(20, 14, 400, 50, 24), d.shade(GOLD, 14, 64, 0.45, 0.15), 8))
    d.add(shine(120, 90, 60, 14, -8, 0.35))
    d.add(solid(rrect(78, 176, 130, 104, 24), "#6B2237", 6))
    d.add('<path d="M86 196 h114" stroke="%s" stroke-width="5" opacity="0.5"/>' % dark("#6B2237", 0.3))
    d.add(solid('<circle cx="310" cy="200" r="60"/>', d.shade(light(STOP, 0.2), 140, 260, 0.25, 0.2), 6))
    for x in (80, 130, 180, 230, 280, 330, 360):
        d.add('<circle cx="%d" cy="120" r="7" fill="%s" stroke="%s" stroke-width="3"/>' % (x, GOLD, INK))
    return _done(d)


def gacha_knob():
    # The turning knob: a gold disc with a bar across it.
    d = _new(130, 130)
    d.add(solid('<circle cx="65" cy="65" r="50"/>', d.shade(GOLD, 15, 115, 0.45, 0.18), 7))
    d.add(solid(rrect(20, 52, 90, 26, 13), d.shade(light(GOLD, 0.3), 52, 78, 0.4, 0.2), 5))
    d.add(shine(48, 40, 14, 7, -35, 0.8))
    return _done(d)


def gift_box(open_):
    # The gift box in large: a sky-blue box with a gold ribbon; opened, its lid flies up.
    d = _new(300, 300)
    lid_y = 40 if open_ else 96
    d.add(solid(rrect(50, 130, 200, 150, 22), d.shade(SKY, 130, 280, 0.35, 0.18), 8))
    d.add(solid(rrect(126, 130, 48, 150, 8), d.shade(GOLD, 130, 280, 0.45, 0.15), 6))
    d.add(solid(rrect(36, lid_y, 228, 56, 20), d.shade(light(SKY, 0.15), lid_y, lid_y + 56, 0.4, 0.15), 8))
    d.add(solid(rrect(122, lid_y, 56, 56, 8), d.shade(GOLD, lid_y, lid_y + 56, 0.45, 0.15), 6))
    bow_y = lid_y - 6
    d.add(solid('<path d="M150 %d C120 %d 96 %d 110 %d C124 %d 140 %d 150 %d Z"/>'
                % (bow_y, bow_y - 40, bow_y - 10, bow_y + 6, bow_y + 14, bow_y + 8, bow_y), GOLD, 6))
    d.add(solid('<path d="M150 %d C180 %d 204 %d 190 %d C176 %d 160 %d 150 %d Z"/>'
                % (bow_y, bow_y - 40, bow_y - 10, bow_y + 6, bow_y + 14, bow_y + 8, bow_y), GOLD, 6))
    d.add(shine(90, 160, 26, 10, -20, 0.45))
    if open_:
        for (x, y) in ((60, 70), (250, 90), (150, 16)):
            d.add('<circle cx="%d" cy="%d" r="8" fill="%s"/>' % (x, y, WHITE))
    return _done(d)


def build(reg):
    reg.add("gacha_dome", "meta", gacha_dome())
    reg.add("gacha_body", "meta", gacha_body())
    reg.add("gacha_knob", "meta", gacha_knob())
    reg.add("gift_box_closed", "meta", gift_box(False))
    reg.add("gift_box_open", "meta", gift_box(True))
