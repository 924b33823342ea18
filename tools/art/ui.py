"""Buttons, panels, ribbons, tabs, bars, toggles, slider, text field and small page parts."""
from style import (Doc, INK, PAPER, GO, VIDEO, GOLD, SKY, STOP, GREY, WHITE, light, dark, solid, rrect, shine,
                   text, star_points)

BUTTON_COLOURS = [("go", GO), ("video", VIDEO), ("gold", GOLD), ("sky", SKY), ("stop", STOP), ("grey", GREY)]


def button(w, h, base, r, lip=12, ow=5):
    """The one button shape: a rounded face over a darker lip, a gloss strip, an ink outline."""
    d = Doc(w, h)
    m = ow + 1
    fw, fh = w - 2 * m, h - 2 * m - 4
    d.add('<g filter="%s">' % d.shadow(dy=3, blur=2, opacity=0.3))
    d.add(solid(rrect(m, m, fw, fh, r), dark(base, 0.32), ow))
    d.add('</g>')
    d.add(rrect(m, m, fw, fh - lip, r, 'fill="%s"' % d.shade(base, m, m + fh - lip, 0.3, 0.06)))
    # gloss strip along the top, and a bright dot at the top left
    gl = max(r * 0.45, 8)
    d.add(rrect(m + gl, m + 5, fw - 2 * gl, (fh - lip) * 0.34, (fh - lip) * 0.17,
                'fill="#FFFFFF" opacity="0.32"'))
    d.add(shine(m + r * 0.62, m + r * 0.5, r * 0.22, r * 0.12, -35, 0.7))
    return d


def panel(w, h, r=44, fill=PAPER, rim="#E9D5B4", ow=6, header=None):
    """A dialog frame on paper: ink outline, a darker rim at the bottom, an inner light edge."""
    d = Doc(w, h)
    m = ow + 2
    d.add('<g filter="%s">' % d.shadow(dy=6, blur=4, opacity=0.35))
    d.add(solid(rrect(m, m, w - 2 * m, h - 2 * m - 6, r), rim, ow))
    d.add('</g>')
    d.add(rrect(m, m, w - 2 * m, h - 2 * m - 18, r, 'fill="%s"' % d.vgrad([(0, light(fill, 0.5)), (1, fill)], m,
                                                                              h - m)))
    d.add(rrect(m + 8, m + 8, w - 2 * m - 16, h - 2 * m - 34, r - 8,
                'fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.8"'))
    return d


def build(reg):
    for name, c in BUTTON_COLOURS:
        reg.add("btn_" + name, "ui", button(280, 110, c, 34), [44, 52, 44, 44])
    for name, c in BUTTON_COLOURS:
        reg.add("btn_round_" + name, "ui", button(120, 120, c, 50), [52, 56, 52, 52],
                note="square-ish round button for one icon")

    reg.add("panel_paper", "ui", panel(320, 360), [72, 80, 72, 72])
    reg.add("panel_paper_header", "ui", panel_header(), [72, 80, 72, 150])
    reg.add("panel_inset", "ui", inset(200, 200, "#F4E4C9"), [36, 36, 36, 36])
    reg.add("panel_card", "ui", card(160, 180, WHITE), [40, 48, 40, 40])
    reg.add("panel_card_equipped", "ui", card_frame(160, 180, GO), [40, 48, 40, 40],
            note="marks the equipped store item; lies over panel_card")
    reg.add("panel_card_roll", "ui", card_frame(160, 180, GOLD, glow=True), [40, 48, 40, 40],
            note="moving highlight of the random unlock roll")
    reg.add("panel_ad", "ui", ad_panel(), [48, 48, 48, 48], note="frame of a simulated ad")
    reg.add("hud_pill", "ui", pill(220, 72, INK, 0.55), [36, 35, 36, 35])
    reg.add("tag_ink", "ui", pill(120, 48, INK, 1.0), [22, 22, 22, 22], note="label of a simulated ad")
    reg.add("hud_plate", "ui", plate(200, 120), [44, 52, 44, 44], note="light, to be tinted (red in step challenges)")
    reg.add("textfield", "ui", textfield(480, 88), [30, 30, 30, 30])
    reg.add("textfield_small", "ui", textfield(128, 72), [28, 28, 28, 28],
            note="for short fields and choice boxes: little squeezing, so no seams")
    reg.add("spinner", "ui", spinner(128), note="waiting ring; turned by code")
    for name, c in [("gold", GOLD), ("sky", SKY), ("go", GO), ("stop", STOP)]:
        reg.add("ribbon_" + name, "ui", ribbon(560, 140, c), [120, 60, 120, 60])
    reg.add("tab_on", "ui", tab(180, 100, PAPER, True), [44, 20, 44, 44])
    reg.add("tab_off", "ui", tab(180, 100, "#D9C7E6", False), [44, 20, 44, 44])
    reg.add("progress_track", "ui", track(400, 44), [22, 21, 22, 21])
    reg.add("progress_fill_gold", "ui", fill_bar(400, 44, GOLD), [22, 21, 22, 21])
    reg.add("progress_fill_go", "ui", fill_bar(400, 44, GO), [22, 21, 22, 21])
    reg.add("progress_fill_sky", "ui", fill_bar(400, 44, SKY), [22, 21, 22, 21])
    reg.add("progress_star_on", "ui", small_star(56, True))
    reg.add("progress_star_off", "ui", small_star(56, False))
    reg.add("toggle_on", "ui", toggle(128, 72, True))
    reg.add("toggle_off", "ui", toggle(128, 72, False))
    reg.add("toggle_track_on", "ui", toggle(128, 72, True, knob=False))
    reg.add("toggle_track_off", "ui", toggle(128, 72, False, knob=False))
    reg.add("toggle_knob", "ui", knob_only(72))
    reg.add("slider_track", "ui", track(400, 32), [16, 15, 16, 15])
    reg.add("slider_fill", "ui", fill_bar(400, 32, SKY), [16, 15, 16, 15])
    reg.add("slider_knob", "ui", knob_only(64))
    reg.add("badge_dot", "ui", dot(40))
    reg.add("badge_count", "ui", pill(64, 44, STOP, 1.0, outline=True), [22, 21, 22, 21])
    for state, fill in [("unreach", "#D8CFE3"), ("now", GOLD), ("succ", GO)]:
        reg.add("lp_bar_" + state, "ui", lp_bar(48, 28, fill), [14, 13, 14, 13])
    for state in ("unreach", "now", "fail", "succ"):
        reg.add("lp_cup_" + state, "ui", lp_cup(72, state))
    for n, (face, caption) in enumerate([("combo2", "不错！"), ("combo3", "真棒！"), ("combo4", "完美！")], 2):
        reg.add("combo_face_%d" % n, "ui", combo_face(160, n))
        reg.add("combo_text_%d" % n, "ui", combo_text(300, 96, caption, n))


def panel_header():
    d = panel(320, 420)
    # a coloured header band under the top edge, for a dialog title
    m = 8
    clip = d.clip(rrect(m, m, 320 - 2 * m, 420 - 2 * m - 18, 44))
    d.add('<g clip-path="%s">' % clip)
    d.add('<rect x="0" y="0" width="320" height="112" fill="%s"/>' % d.shade(SKY, 0, 112, 0.3, 0.05))
    d.add('<rect x="0" y="104" width="320" height="10" fill="%s"/>' % dark(SKY, 0.3))
    d.add('<rect x="28" y="18" width="264" height="26" rx="13" fill="#FFFFFF" opacity="0.3"/>')
    d.add('</g>')
    d.add('<path d="M8 114 H312" stroke="%s" stroke-width="5"/>' % INK)
    d.add(rrect(m, m, 320 - 2 * m, 420 - 2 * m - 18, 44, 'fill="none" stroke="%s" stroke-width="6"' % INK))
    return d


def inset(w, h, fill):
    d = Doc(w, h)
    d.add(rrect(3, 3, w - 6, h - 6, 30, 'fill="%s" stroke="%s" stroke-width="3" stroke-opacity="0.25"' % (fill, INK)))
    # inner shadow along the top edge
    clip = d.clip(rrect(3, 3, w - 6, h - 6, 30))
    d.add('<g clip-path="%s"><rect x="-10" y="-20" width="%d" height="34" rx="30" fill="none" stroke="%s" '
          'stroke-width="16" opacity="0.12" filter="%s"/></g>' % (clip, w + 20, INK, d.blur(4)))
    return d


def card(w, h, fill):
    d = Doc(w, h)
    d.add('<g filter="%s">' % d.shadow(dy=3, blur=2, opacity=0.25))
    d.add(solid(rrect(5, 5, w - 10, h - 14, 28), "#E4DCEB", 4))
    d.add('</g>')
    d.add(rrect(5, 5, w - 10, h - 24, 28, 'fill="%s"' % d.vgrad([(0, WHITE), (1, "#FBF7FF")], 5, h - 20)))
    return d


def card_frame(w, h, colour, glow=False):
    d = Doc(w, h)
    if glow:
        d.add(rrect(6, 6, w - 12, h - 16, 28, 'fill="none" stroke="%s" stroke-width="14" opacity="0.6" filter="%s"'
                    % (colour, d.blur(4))))
    d.add(rrect(7, 7, w - 14, h - 18, 26, 'fill="none" stroke="%s" stroke-width="8"' % INK))
    d.add(rrect(7, 7, w - 14, h - 18, 26, 'fill="none" stroke="%s" stroke-width="5"' % colour))
    return d


def ad_panel():
    d = Doc(240, 200)
    d.add(solid(rrect(6, 6, 228, 188, 28), d.vgrad([(0, "#F4F1F8"), (1, "#E3DDEB")], 0, 200), 4))
    d.add(rrect(18, 18, 204, 164, 18, 'fill="none" stroke="%s" stroke-width="3" stroke-dasharray="10 8" '
                                      'opacity="0.35"' % INK))
    return d


def pill(w, h, colour, opacity, outline=False):
    d = Doc(w, h)
    r = h / 2 - 2
    if outline:
        d.add(solid(rrect(4, 4, w - 8, h - 8, r - 2), d.shade(colour, 4, h - 4), 3))
        d.add(rrect(12, 8, w - 24, h * 0.28, h * 0.14, 'fill="#FFFFFF" opacity="0.35"'))
    else:
        d.add(rrect(2, 2, w - 4, h - 4, r, 'fill="%s" opacity="%g"' % (colour, opacity)))
        d.add(rrect(2, 2, w - 4, h - 4, r, 'fill="none" stroke="#FFFFFF" stroke-opacity="0.18" stroke-width="3"'))
    return d


def plate(w, h):
    d = Doc(w, h)
    d.add(solid(rrect(6, 6, w - 12, h - 16, 32), "#D9D3E2", 5))
    d.add(rrect(6, 6, w - 12, h - 28, 32, 'fill="%s"' % d.vgrad([(0, WHITE), (1, "#F1EDF6")], 6, h - 22)))
    d.add(rrect(24, 12, w - 48, 18, 9, 'fill="#FFFFFF" opacity="0.9"'))
    return d


def textfield(w, h):
    d = Doc(w, h)
    d.add(rrect(4, 4, w - 8, h - 8, 22, 'fill="#FFFFFF" stroke="%s" stroke-width="4"' % INK))
    clip = d.clip(rrect(4, 4, w - 8, h - 8, 22))
    d.add('<g clip-path="%s"><rect x="-10" y="-14" width="%d" height="30" rx="20" fill="none" stroke="%s" '
          'stroke-width="14" opacity="0.14" filter="%s"/></g>' % (clip, w + 20, INK, d.blur(3)))
    return d


def spinner(s, count=8):
    """A ring of dots that fade around it, the brightest at the top: turning it reads as waiting."""
    import math
    d = Doc(s, s)
    c, ring, r = s / 2, s / 2 - 16, 11
    for i in range(count):
        a = -math.pi / 2 + 2 * math.pi * i / count
        x, y = c + ring * math.cos(a), c + ring * math.sin(a)
        opacity = 1.0 - 0.8 * i / count
        d.add('<g opacity="%.2f">%s</g>' % (opacity, solid('<circle cx="%.2f" cy="%.2f" r="%g"/>' % (x, y, r),
                                                           WHITE, 3)))
    return d


def ribbon(w, h, c):
    """A title ribbon: a raised band with two folded tails behind its ends."""
    d = Doc(w, h)
    band_y, band_h = 14, 84
    tail_y, tail_h = 44, 78
    tail = dark(c, 0.28)
    fold = dark(c, 0.5)
    left = "M6 %g L96 %g L96 %g L6 %g L34 %g Z" % (tail_y, tail_y, tail_y + tail_h, tail_y + tail_h,
                                                 tail_y + tail_h / 2)
    right = "M%g %g L%g %g L%g %g L%g %g L%g %g Z" % (w - 6, tail_y, w - 96, tail_y, w - 96, tail_y + tail_h,
                                                     w - 6, tail_y + tail_h, w - 34, tail_y + tail_h / 2)
    d.add('<g filter="%s">' % d.shadow(dy=4, blur=3, opacity=0.3))
    d.add(solid('<path d="%s"/><path d="%s"/>' % (left, right), tail, 5))
    # the folds where each tail goes behind the band
    d.add(solid('<path d="M60 %g L96 %g L96 %g Z"/><path d="M%g %g L%g %g L%g %g Z"/>' % (
        band_y + band_h, band_y + band_h, tail_y + tail_h, w - 60, band_y + band_h, w - 96, band_y + band_h,
        w - 96, tail_y + tail_h), fold, 5))
    d.add(solid(rrect(48, band_y, w - 96, band_h, 18), d.shade(c, band_y, band_y + band_h, 0.3, 0.08), 5))
    d.add('</g>')
    d.add(rrect(64, band_y + 8, w - 128, 20, 10, 'fill="#FFFFFF" opacity="0.35"'))
    d.add('<path d="M60 %g H%g" stroke="%s" stroke-width="4" stroke-dasharray="10 9" stroke-linecap="round" '
          'opacity="0.35"/>' % (band_y + band_h - 12, w - 60, dark(c, 0.5)))
    return d


def tab(w, h, fill, on):
    d = Doc(w, h)
    path = "M8 %g V36 Q8 8 36 8 H%g Q%g 8 %g 36 V%g Z" % (h, w - 36, w - 8, w - 8, h)
    d.add(solid('<path d="%s"/>' % path, d.shade(fill, 8, h, 0.4 if on else 0.2, 0.0), 5))
    if on:
        d.add(rrect(30, 16, w - 60, 16, 8, 'fill="#FFFFFF" opacity="0.7"'))
    else:
        d.add('<rect x="8" y="%g" width="%g" height="10" fill="%s" opacity="0.18"/>' % (h - 14, w - 16, INK))
    return d


def track(w, h):
    d = Doc(w, h)
    r = h / 2 - 3
    d.add(rrect(3, 3, w - 6, h - 6, r, 'fill="%s" stroke="%s" stroke-width="4"' % (
        d.vgrad([(0, "#6E6180"), (1, "#8E82A0")], 0, h), INK)))
    d.add(rrect(9, 6, w - 18, h * 0.22, h * 0.11, 'fill="%s" opacity="0.35"' % INK))
    return d


def fill_bar(w, h, c):
    d = Doc(w, h)
    r = h / 2 - 3
    d.add(rrect(3, 3, w - 6, h - 6, r, 'fill="%s" stroke="%s" stroke-width="4"' % (d.shade(c, 3, h - 3, 0.35, 0.15),
                                                                                    INK)))
    d.add(rrect(12, 7, w - 24, h * 0.24, h * 0.12, 'fill="#FFFFFF" opacity="0.45"'))
    return d


def small_star(s, on):
    d = Doc(s, s)
    c = s / 2
    pts = star_points(c, c + 1, s * 0.44, s * 0.21)
    if on:
        d.add(solid('<polygon points="%s"/>' % pts, d.shade(GOLD, 4, s - 4, 0.45, 0.2), 3.5))
        d.add(shine(c - s * 0.1, c - s * 0.08, s * 0.09, s * 0.05, -30, 0.8))
    else:
        d.add(solid('<polygon points="%s"/>' % pts, d.vgrad([(0, "#8B7E9C"), (1, "#6D6180")], 0, s), 3.5))
    return d


def toggle(w, h, on, knob=True):
    d = Doc(w, h)
    c = GO if on else GREY
    r = h / 2 - 5
    d.add(solid(rrect(5, 5, w - 10, h - 10, r), d.vgrad([(0, dark(c, 0.25)), (1, c)], 5, h - 5), 4))
    d.add(rrect(5, h / 2, w - 10, h / 2 - 5, r, 'fill="#FFFFFF" opacity="0.12"'))
    if knob:
        kx = w - h / 2 if on else h / 2
        d.add(knob_shape(d, kx, h / 2, h / 2 - 9))
    return d


def knob_shape(d, cx, cy, r):
    return (solid('<circle cx="%g" cy="%g" r="%g"/>' % (cx, cy, r),
                  d.vgrad([(0, WHITE), (0.7, "#F1ECF6"), (1, "#D6CEE0")], cy - r, cy + r), 3.5)
            + shine(cx - r * 0.3, cy - r * 0.35, r * 0.32, r * 0.18, -30, 0.9))


def knob_only(s):
    d = Doc(s, s)
    d.add('<g filter="%s">%s</g>' % (d.shadow(dy=3, blur=2, opacity=0.3), knob_shape(d, s / 2, s / 2 - 2, s / 2 - 8)))
    return d


def dot(s):
    d = Doc(s, s)
    d.add(solid('<circle cx="%g" cy="%g" r="%g"/>' % (s / 2, s / 2, s / 2 - 5), d.shade(STOP, 0, s), 3))
    d.add(shine(s * 0.4, s * 0.36, s * 0.12, s * 0.07, -30, 0.8))
    return d


def lp_bar(w, h, fill):
    d = Doc(w, h)
    d.add(solid(rrect(4, 4, w - 8, h - 8, h / 2 - 4), d.shade(fill, 4, h - 4, 0.35, 0.1), 3))
    d.add(rrect(10, 7, w - 20, 5, 2.5, 'fill="#FFFFFF" opacity="0.5"'))
    return d


def cup_shape(d, s, base, cx=None, top=None):
    """A trophy cup drawn in an s x s box."""
    cx = s / 2 if cx is None else cx
    k = s / 128.0
    bowl = ("M%g %g H%g Q%g %g %g %g Q%g %g %g %g Z" % (cx - 34 * k, 22 * k, cx + 34 * k, cx + 36 * k, 66 * k,
                                                       cx + 6 * k, 76 * k, cx, 80 * k, cx - 6 * k, 76 * k)
            + " M%g %g Q%g %g %g %g" % (cx - 6 * k, 76 * k, cx - 36 * k, 66 * k, cx - 34 * k, 22 * k))
    handles = ('<path d="M%g %g Q%g %g %g %g" fill="none" stroke-width="%g"/>' % (
        cx - 32 * k, 32 * k, cx - 58 * k, 30 * k, cx - 30 * k, 62 * k, 9 * k)
        + '<path d="M%g %g Q%g %g %g %g" fill="none" stroke-width="%g"/>' % (
        cx + 32 * k, 32 * k, cx + 58 * k, 30 * k, cx + 30 * k, 62 * k, 9 * k))
    stem = rrect(cx - 8 * k, 74 * k, 16 * k, 22 * k, 4 * k)
    foot = rrect(cx - 28 * k, 94 * k, 56 * k, 18 * k, 7 * k)
    fill = d.shade(base, 20 * k, 112 * k, 0.45, 0.2)
    out = ('<g fill="none" stroke="%s" stroke-linecap="round">%s</g>' % (INK, handles.replace(
        'stroke-width="%g"' % (9 * k), 'stroke-width="%g"' % (9 * k + 10 * k))))
    out += '<g fill="none" stroke="%s" stroke-linecap="round">%s</g>' % (dark(base, 0.15), handles)
    out += solid('<path d="%s"/>%s%s' % (bowl, stem, foot), fill, 5 * k)
    out += rrect(cx - 22 * k, 100 * k, 44 * k, 6 * k, 3 * k, 'fill="%s"' % dark(base, 0.3))
    out += shine(cx - 18 * k, 40 * k, 7 * k, 14 * k, 10, 0.6)
    return out


def lp_cup(s, state):
    d = Doc(s, s)
    base = {"unreach": "#B8AEC6", "now": GOLD, "fail": "#B8AEC6", "succ": GOLD}[state]
    if state == "now":
        d.add('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="0.8" filter="%s"/>' % (
            s / 2, s / 2, s * 0.4, light(GOLD, 0.3), d.blur(s * 0.06)))
    d.add(cup_shape(d, s, base))
    k = s / 128.0
    if state == "succ":
        d.add(solid('<circle cx="%g" cy="%g" r="%g"/>' % (98 * k, 98 * k, 24 * k), d.shade(GO, 74 * k, 122 * k), 4 * k))
        d.add('<path d="M%g %g L%g %g L%g %g" fill="none" stroke="#FFFFFF" stroke-width="%g" stroke-linecap="round" '
              'stroke-linejoin="round"/>' % (87 * k, 98 * k, 95 * k, 106 * k, 110 * k, 90 * k, 7 * k))
    if state == "fail":
        d.add(solid('<circle cx="%g" cy="%g" r="%g"/>' % (98 * k, 98 * k, 24 * k), d.shade(STOP, 74 * k, 122 * k),
                    4 * k))
        d.add('<path d="M%g %g L%g %g M%g %g L%g %g" stroke="#FFFFFF" stroke-width="%g" stroke-linecap="round"/>' % (
            89 * k, 89 * k, 107 * k, 107 * k, 107 * k, 89 * k, 89 * k, 107 * k, 7 * k))
    return d


def face(d, cx, cy, r, mood):
    """Eyes and mouth of a knob or badge, centred at (cx, cy) on a round of radius r."""
    ex, ey, er = r * 0.36, r * 0.08, r * 0.13
    out = ""
    if mood in ("calm", "worried", "sleepy"):
        for sx in (-1, 1):
            if mood == "sleepy":
                out += ('<path d="M%g %g Q%g %g %g %g" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
                        % (cx + sx * ex - er, cy - ey, cx + sx * ex, cy - ey + er, cx + sx * ex + er, cy - ey, INK,
                           r * 0.09))
            else:
                out += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (cx + sx * ex, cy - ey, er, er * 1.25,
                                                                                 INK)
                out += '<circle cx="%g" cy="%g" r="%g" fill="#FFFFFF"/>' % (cx + sx * ex - er * 0.3, cy - ey - er * 0.45,
                                                                            er * 0.42)
    if mood == "worried":
        # brows raised toward the middle, a wobbly mouth and a drop of sweat
        for sx in (-1, 1):
            out += ('<path d="M%g %g L%g %g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
                    % (cx + sx * (ex - er * 1.2), cy - ey - er * 2.9, cx + sx * (ex + er * 1.2), cy - ey - er * 2.0, INK,
                       r * 0.08))
        out += ('<path d="M%g %g Q%g %g %g %g Q%g %g %g %g" fill="none" stroke="%s" stroke-width="%g" '
                'stroke-linecap="round" stroke-linejoin="round"/>' % (
                    cx - r * 0.24, cy + r * 0.36, cx - r * 0.12, cy + r * 0.26, cx, cy + r * 0.34,
                    cx + r * 0.12, cy + r * 0.42, cx + r * 0.24, cy + r * 0.32, INK, r * 0.08))
        tx, ty, k = cx + r * 0.74, cy - r * 0.5, r * 0.13
        out += ('<path d="M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" fill="#BDE6FF" stroke="%s" '
                'stroke-width="%g"/>' % (tx, ty, tx + k, ty + k * 1.2, tx + k, ty + k * 2.2, tx, ty + k * 2.2,
                                         tx - k, ty + k * 2.2, tx - k, ty + k * 1.2, tx, ty, INK, r * 0.04))
    if mood == "calm":
        out += ('<path d="M%g %g Q%g %g %g %g" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
                % (cx - r * 0.18, cy + r * 0.3, cx, cy + r * 0.44, cx + r * 0.18, cy + r * 0.3, INK, r * 0.08))
    if mood == "sleepy":
        out += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (cx, cy + r * 0.34, r * 0.08, r * 0.1, INK)
    if mood in ("happy", "joy"):
        for sx in (-1, 1):
            out += ('<path d="M%g %g Q%g %g %g %g" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
                    % (cx + sx * ex - er * 1.1, cy - ey + er * 0.4, cx + sx * ex, cy - ey - er * 1.4,
                       cx + sx * ex + er * 1.1, cy - ey + er * 0.4, INK, r * 0.09))
        w = 0.3 if mood == "happy" else 0.38
        out += ('<path d="M%g %g Q%g %g %g %g Z" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
                % (cx - r * w, cy + r * 0.2, cx, cy + r * (0.78 if mood == "joy" else 0.66), cx + r * w, cy + r * 0.2,
                   "#7A2740", INK, r * 0.07))
        out += ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#FF8FA3"/>' % (cx, cy + r * 0.45, r * 0.12, r * 0.06))
    # rosy cheeks
    out += ''.join('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#FF7A8A" opacity="0.45"/>'
                   % (cx + sx * r * 0.6, cy + r * 0.22, r * 0.14, r * 0.08) for sx in (-1, 1))
    return out


def combo_face(s, n):
    d = Doc(s, s)
    c = s / 2
    colour = {2: SKY, 3: GO, 4: GOLD}[n]
    if n >= 3:
        for i in range(8 if n == 4 else 6):
            import math
            a = math.radians(i * 360 / (8 if n == 4 else 6) + 20)
            x, y = c + math.cos(a) * s * 0.43, c + math.sin(a) * s * 0.43
            d.add(solid('<polygon points="%s"/>' % star_points(x, y, s * 0.06, s * 0.025, 4, 0), WHITE, 2))
    d.add('<g filter="%s">' % d.shadow(dy=4, blur=3, opacity=0.3))
    d.add(solid('<circle cx="%g" cy="%g" r="%g"/>' % (c, c, s * 0.36), d.shade(colour, c - s * 0.36, c + s * 0.36,
                                                                               0.35, 0.15), 5))
    d.add('</g>')
    d.add(shine(c - s * 0.14, c - s * 0.2, s * 0.1, s * 0.05, -30, 0.7))
    d.add(face(d, c, c + s * 0.02, s * 0.34, "joy" if n == 4 else "happy"))
    return d


def combo_text(w, h, caption, n):
    d = Doc(w, h)
    colour = {2: SKY, 3: GO, 4: GOLD}[n]
    fill = d.vgrad([(0, WHITE), (0.5, light(colour, 0.5)), (1, colour)], 16, h - 16)
    d.add('<g filter="%s">' % d.shadow(dy=4, blur=2, opacity=0.35))
    d.add(text(w / 2, h * 0.74, caption, h * 0.66, fill=fill, ow=h * 0.16))
    d.add('</g>')
    return d
