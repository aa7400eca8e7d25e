"""A tiny SVG writer: one Doc per picture, shapes as strings.

Every picture of the game is built from these helpers so that outlines,
gradients and shadows look the same everywhere.
"""

import itertools
from xml.sax.saxutils import escape

# One warm outline colour for the whole game; never pure black.
INK = "#4a2c2a"


def fmt(v):
    """Numbers without trailing zeros keep the SVG short and diff-friendly."""
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("", "-0") else "0"
    return str(v)


def attrs(**kw):
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{escape(fmt(value), {chr(34): "&quot;"})}"')
    return " ".join(parts)


def mix(c1, c2, t):
    """Blend two #rrggbb colours; t=0 gives c1, t=1 gives c2."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def lighter(c, t=0.35):
    return mix(c, "#ffffff", t)


def darker(c, t=0.3):
    return mix(c, "#2a1410", t)


class Doc:
    # Ids are unique across documents, so one picture can be embedded in another.
    _serial = itertools.count(1)

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []

    def uid(self, prefix="g"):
        return f"{prefix}{next(Doc._serial)}"

    def add(self, *items):
        for item in items:
            if item:
                self.body.append(item)
        return self

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        """Linear gradient in object units; stops = [c1, c2] or [(off, c), ...]."""
        gid = self.uid("lg")
        self.defs.append(
            f'<linearGradient id="{gid}" {attrs(x1=x1, y1=y1, x2=x2, y2=y2)}>'
            + _stops(stops) + "</linearGradient>")
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self.uid("rg")
        self.defs.append(
            f'<radialGradient id="{gid}" {attrs(cx=cx, cy=cy, r=r, fx=fx, fy=fy)}>'
            + _stops(stops) + "</radialGradient>")
        return f"url(#{gid})"

    def clip(self, shape):
        cid = self.uid("cp")
        self.defs.append(f'<clipPath id="{cid}">{shape}</clipPath>')
        return f"url(#{cid})"

    def blur(self, amount):
        fid = self.uid("bl")
        self.defs.append(
            f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{fmt(amount)}"/></filter>')
        return f"url(#{fid})"

    def svg(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
                f'height="{self.height}" viewBox="0 0 {self.width} {self.height}">')
        defs = "<defs>" + "".join(self.defs) + "</defs>" if self.defs else ""
        return head + defs + "".join(self.body) + "</svg>\n"


def _stops(stops):
    out = []
    n = len(stops)
    for i, stop in enumerate(stops):
        if isinstance(stop, tuple):
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else None
        else:
            offset, colour, opacity = (i / (n - 1) if n > 1 else 0), stop, None
        out.append(f'<stop {attrs(offset=offset, stop_color=colour, stop_opacity=opacity)}/>')
    return "".join(out)


# --- shapes ----------------------------------------------------------------------

def rect(x, y, w, h, rx=0, fill="none", stroke=None, sw=None, **kw):
    return f'<rect {attrs(x=x, y=y, width=w, height=h, rx=rx or None, fill=fill, stroke=stroke, stroke_width=sw, **kw)}/>'


def circle(cx, cy, r, fill="none", stroke=None, sw=None, **kw):
    return f'<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=sw, **kw)}/>'


def ellipse(cx, cy, rx, ry, fill="none", stroke=None, sw=None, **kw):
    return f'<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=sw, **kw)}/>'


def path(d, fill="none", stroke=None, sw=None, **kw):
    if stroke and "stroke_linejoin" not in kw:
        kw["stroke_linejoin"] = "round"
    if stroke and "stroke_linecap" not in kw:
        kw["stroke_linecap"] = "round"
    return f'<path {attrs(d=d, fill=fill, stroke=stroke, stroke_width=sw, **kw)}/>'


def line(x1, y1, x2, y2, stroke=INK, sw=3, **kw):
    return f'<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw, stroke_linecap="round", **kw)}/>'


def poly(points, fill="none", stroke=None, sw=None, **kw):
    pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    if stroke:
        kw.setdefault("stroke_linejoin", "round")
    return f'<polygon {attrs(points=pts, fill=fill, stroke=stroke, stroke_width=sw, **kw)}/>'


def group(items, transform=None, **kw):
    inner = "".join(i for i in items if i)
    return f'<g {attrs(transform=transform, **kw)}>{inner}</g>'


def at(x, y, s=1.0, rot=0):
    parts = [f"translate({fmt(x)} {fmt(y)})"]
    if rot:
        parts.append(f"rotate({fmt(rot)})")
    if s != 1.0:
        parts.append(f"scale({fmt(s)})")
    return " ".join(parts)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    import math
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart_path(cx, cy, s):
    """A heart of about 2s wide, centred on (cx, cy)."""
    return (f"M{fmt(cx)},{fmt(cy + s * 0.9)} "
            f"C{fmt(cx - s * 1.3)},{fmt(cy + s * 0.1)} {fmt(cx - s * 1.1)},{fmt(cy - s * 0.95)} "
            f"{fmt(cx)},{fmt(cy - s * 0.35)} "
            f"C{fmt(cx + s * 1.1)},{fmt(cy - s * 0.95)} {fmt(cx + s * 1.3)},{fmt(cy + s * 0.1)} "
            f"{fmt(cx)},{fmt(cy + s * 0.9)} Z")


def rounded_rect_path(x, y, w, h, r):
    return (f"M{fmt(x + r)},{fmt(y)} H{fmt(x + w - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w)},{fmt(y + r)} "
            f"V{fmt(y + h - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w - r)},{fmt(y + h)} "
            f"H{fmt(x + r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x)},{fmt(y + h - r)} "
            f"V{fmt(y + r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + r)},{fmt(y)} Z")
