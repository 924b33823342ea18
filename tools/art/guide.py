"""The tutorials' pointer: a hand with a raised index finger, and the ring that marks a touch."""
from style import Doc, INK, SKY, WHITE, light, dark, solid, rrect, shine

SKIN = "#FFE3C4"

# The fingertip in the hand's own pixels: the page sets the pointer's pivot here.
TIP = (62, 10)


def hand():
    w, h = 160, 210
    d = Doc(w, h)
    shapes = (
        rrect(45, 6, 34, 112, 17) +                      # the index finger, pointing up
        rrect(40, 86, 100, 92, 34) +                     # the palm with the curled fingers
        '<ellipse cx="40" cy="128" rx="18" ry="30" transform="rotate(-28 40 128)"/>' +  # the thumb
        rrect(52, 168, 78, 36, 10))                      # the cuff
    d.add('<g filter="%s">' % d.shadow(dy=5, blur=3, opacity=0.35))
    d.add(solid(shapes, d.shade(SKIN, 6, 178, 0.45, 0.12), 6))
    d.add('</g>')
    # the curled fingers' knuckles along the top of the palm
    for x in (92, 116):
        d.add(rrect(x - 11, 82, 24, 44, 12, 'fill="%s" stroke="%s" stroke-width="5"' % (light(SKIN, 0.3), INK)))
    d.add('<path d="M79 104 Q86 112 80 122" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round" '
          'opacity="0.6"/>' % dark(SKIN, 0.45))
    d.add(rrect(52, 168, 78, 36, 10, 'fill="%s" stroke="%s" stroke-width="5"' % (d.shade(SKY, 168, 204), INK)))
    d.add(rrect(60, 174, 62, 8, 4, 'fill="%s" opacity="0.45"' % WHITE))
    d.add(shine(56, 26, 6, 12, -8, 0.7))
    d.add(shine(70, 102, 18, 9, -20, 0.4))
    return d


def ring():
    s = 160
    d = Doc(s, s)
    c = s / 2
    d.add('<circle cx="%g" cy="%g" r="64" fill="%s" opacity="0.25"/>' % (c, c, WHITE))
    d.add('<circle cx="%g" cy="%g" r="64" fill="none" stroke="%s" stroke-width="10"/>' % (c, c, INK))
    d.add('<circle cx="%g" cy="%g" r="64" fill="none" stroke="%s" stroke-width="6"/>' % (c, c, WHITE))
    d.add('<circle cx="%g" cy="%g" r="40" fill="none" stroke="%s" stroke-width="5" stroke-dasharray="10 9" '
          'opacity="0.8"/>' % (c, c, WHITE))
    return d


def build(reg):
    reg.add("guide_hand", "guide", hand(), note="tutorial pointer; fingertip at (%d, %d) px" % TIP)
    reg.add("guide_ring", "guide", ring(), note="marks the peg the tutorial points at")
