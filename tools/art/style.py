"""Shared palette and drawing helpers for the game's sprites.

Every sprite is plain SVG text in the sprite's own pixel space (viewBox = pixel size at the
reference resolution 720x1280). The look: chunky shapes, an ink outline drawn as a wide stroke
behind the fill (so compound shapes get one clean outer outline), a top-to-bottom gradient, a soft
white highlight at the top left and a soft ink shadow below.
"""

INK = "#3B2F4A"
PAPER = "#FFF6E5"
GO = "#4CC95B"
VIDEO = "#FF9F2E"
GOLD = "#FFD23F"
SKY = "#58B7F5"
STOP = "#F2504B"
GREY = "#A9A3B5"
WHITE = "#FFFFFF"

# Rope colours in board order: yellow, red, blue, green.
ROPES = [("yellow", "#FFC531"), ("red", "#F2504B"), ("blue", "#3D9BFF"), ("green", "#3FCB6B")]

FONT = "Noto Sans CJK SC"


def _rgb(h):
    h = h.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(c):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(v))) for v in c)


def mix(a, b, t):
    """Colour between a and b; t = 0 gives a."""
    ca, cb = _rgb(a), _rgb(b)
    return _hex([x + (y - x) * t for x, y in zip(ca, cb)])


def light(c, t):
    return mix(c, WHITE, t)


def dark(c, t):
    # Darken toward ink rather than black, so shades stay in the palette's family.
    return mix(c, "#2A2036", t)


_NEXT_ID = 0


class Doc:
    """One SVG document: collects defs with unique ids and the body."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.n = 0

    def uid(self, p):
        # Ids are unique across documents too, so one drawing can be pasted into another.
        global _NEXT_ID
        _NEXT_ID += 1
        return "%s%d" % (p, _NEXT_ID)

    def add(self, *parts):
        self.body.extend(parts)
        return self

    def vgrad(self, stops, y0=0, y1=None, x0=0, x1=0, repeat=False):
        """Linear gradient in user space (top y0 to bottom y1). stops: [(offset, colour[, opacity])].
        With repeat the gradient starts over beyond its ends (stripes from one gradient)."""
        gid = self.uid("g")
        y1 = self.h if y1 is None else y1
        s = "".join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % (o, c, (op[0] if op else 1))
                    for o, c, *op in stops)
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%g" y1="%g" x2="%g" y2="%g"%s>%s'
                         '</linearGradient>' % (gid, x0, y0, x1, y1, ' spreadMethod="repeat"' if repeat else "", s))
        return "url(#%s)" % gid

    def shade(self, base, y0, y1, top=0.38, bottom=0.12):
        """The standard fill: lighter at the top, a little darker at the bottom."""
        return self.vgrad([(0, light(base, top)), (0.55, base), (1, dark(base, bottom))], y0, y1)

    def rgrad(self, stops, cx, cy, r, fx=None, fy=None):
        gid = self.uid("r")
        s = "".join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % (o, c, (op[0] if op else 1))
                    for o, c, *op in stops)
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%g" cy="%g" r="%g" fx="%g" fy="%g">'
                         '%s</radialGradient>' % (gid, cx, cy, r, cx if fx is None else fx, cy if fy is None else fy, s))
        return "url(#%s)" % gid

    def shadow(self, dy=4, blur=3, opacity=0.35):
        """A soft drop shadow filter (blur + offset + merge: rsvg drops shapes that use feDropShadow)."""
        fid = self.uid("f")
        self.defs.append(
            '<filter id="%s" x="-25%%" y="-25%%" width="150%%" height="160%%">'
            '<feGaussianBlur in="SourceAlpha" stdDeviation="%g"/><feOffset dx="0" dy="%g" result="b"/>'
            '<feFlood flood-color="%s" flood-opacity="%g"/><feComposite in2="b" operator="in"/>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>' % (fid, blur, dy, INK, opacity))
        return "url(#%s)" % fid

    def blur(self, sd):
        fid = self.uid("f")
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                         '<feGaussianBlur stdDeviation="%g"/></filter>' % (fid, sd))
        return "url(#%s)" % fid

    def clip(self, shapes):
        cid = self.uid("c")
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, shapes))
        return "url(#%s)" % cid

    def svg(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '<defs>%s</defs>\n%s\n</svg>\n' % (self.w, self.h, self.w, self.h, "".join(self.defs),
                                                   "\n".join(self.body)))


def solid(shapes, fill, ow=6, ink=INK, extra=""):
    """Shapes (without paint attributes) with one outer outline of width ow and the given fill."""
    return ('<g fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round" %s>%s</g>'
            '<g fill="%s" %s>%s</g>' % (ink, ink, 2 * ow, extra, shapes, fill, extra, shapes))


def stroke_solid(d, w, colour, ow=6, cap="round", extra=""):
    """A thick stroked path with an ink outline around it."""
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="%s" stroke-linejoin="round" %s/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="%s" stroke-linejoin="round" %s/>'
            % (d, INK, w + 2 * ow, cap, extra, d, colour, w, cap, extra))


def shine(cx, cy, rx, ry, rot=-30, op=0.55):
    """The soft highlight at the top left of a rounded thing."""
    return ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#FFFFFF" opacity="%g" transform="rotate(%g %g %g)"/>'
            % (cx, cy, rx, ry, op, rot, cx, cy))


def text(x, y, s, size, fill=WHITE, outline=INK, ow=None, anchor="middle", weight=700, extra=""):
    """Bold CJK text with an outline drawn behind it."""
    ow = size * 0.16 if ow is None else ow
    return ('<text x="%g" y="%g" font-family="%s" font-weight="%d" font-size="%g" text-anchor="%s" fill="%s" '
            'stroke="%s" stroke-width="%g" stroke-linejoin="round" paint-order="stroke" %s>%s</text>'
            % (x, y, FONT, weight, size, anchor, fill, outline, ow, extra, s))


def star_points(cx, cy, R, r, n=5, rot=-90):
    import math
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        rad = R if i % 2 == 0 else r
        pts.append("%.2f,%.2f" % (cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return " ".join(pts)


def rrect(x, y, w, h, r, extra=""):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" %s/>' % (x, y, w, h, r, extra)
