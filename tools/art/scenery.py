"""Reusable scenery: skies, hills, clouds, trees, houses, confetti, rays."""

import math
import random

from svg import (INK, circle, darker, ellipse, group, heart_path, lighter, line,
                 path, poly, rect, star_points)


def sky(doc, w, h, top="#7fd0ff", bottom="#dff4ff"):
    return rect(0, 0, w, h, fill=doc.lin([top, bottom]))


def sun_glow(doc, x, y, r, colour="#fff3a0"):
    return group([circle(x, y, r * 2.2, fill=doc.rad([(0, colour, 0.7), (1, colour, 0)])),
                  circle(x, y, r, fill=doc.rad(["#fffbe0", colour]), stroke="#ffcf4a", sw=3)])


def cloud(x, y, s=1.0, opacity=0.95):
    bumps = [(-34, 6, 20), (-12, -8, 26), (16, -4, 22), (36, 8, 16)]
    parts = [ellipse(x, y + 12 * s, 58 * s, 16 * s, fill="#ffffff")]
    parts += [circle(x + dx * s, y + dy * s, r * s, fill="#ffffff") for dx, dy, r in bumps]
    return group(parts, opacity=opacity)


def hill(doc, w, y, amp, colour, phase=0.0, waves=2.0, h=None):
    h = h or y + 400
    pts = []
    for i in range(0, 33):
        x = w * i / 32
        pts.append(f"{x:.1f},{y - amp * math.sin(phase + waves * math.pi * i / 32):.1f}")
    d = "M0," + f"{h} L" + " L".join(pts) + f" L{w},{h} Z"
    return path(d, fill=doc.lin([lighter(colour, 0.15), darker(colour, 0.1)]), stroke=INK, sw=3)


def round_tree(doc, x, y, s=1.0, leaf="#5cc35a"):
    return group([
        rect(x - 6 * s, y - 6 * s, 12 * s, 34 * s, rx=4 * s, fill="#a8723e", stroke=INK, sw=3),
        circle(x, y - 26 * s, 28 * s, fill=doc.rad([lighter(leaf, 0.4), leaf], cx=0.4, cy=0.3),
               stroke=INK, sw=3),
        circle(x - 10 * s, y - 34 * s, 6 * s, fill="#ffffff", opacity=0.35),
    ])


def pine(doc, x, y, s=1.0, colour="#3fa85a"):
    return group([
        rect(x - 5 * s, y - 4 * s, 10 * s, 18 * s, fill="#8a5a34", stroke=INK, sw=2.5),
        poly([(x - 26 * s, y), (x, y - 40 * s), (x + 26 * s, y)], fill=colour, stroke=INK, sw=2.5),
        poly([(x - 20 * s, y - 24 * s), (x, y - 60 * s), (x + 20 * s, y - 24 * s)], fill=lighter(colour, 0.15),
             stroke=INK, sw=2.5),
    ])


def house(doc, x, y, w, h, wall="#fff3d6", roof="#ff7a6b", door="#c98a4a"):
    """A cottage whose base centre is (x, y)."""
    left = x - w / 2
    return group([
        rect(left + w * 0.62, y - h - h * 0.55, w * 0.12, h * 0.4, fill="#b0a0a0", stroke=INK, sw=3),
        rect(left, y - h, w, h, rx=4, fill=doc.lin([lighter(wall, 0.3), wall]), stroke=INK, sw=3.5),
        poly([(left - w * 0.1, y - h + 2), (x, y - h - h * 0.7), (left + w * 1.1, y - h + 2)],
             fill=doc.lin([lighter(roof, 0.2), darker(roof, 0.1)]), stroke=INK, sw=3.5),
        rect(x - w * 0.11, y - h * 0.55, w * 0.22, h * 0.55, rx=3, fill=door, stroke=INK, sw=3),
        rect(left + w * 0.1, y - h * 0.75, w * 0.2, h * 0.26, rx=3, fill="#bfe8ff", stroke=INK, sw=3),
        rect(left + w * 0.7, y - h * 0.75, w * 0.2, h * 0.26, rx=3, fill="#bfe8ff", stroke=INK, sw=3),
    ])


def flowers(x0, x1, y, count, seed=1, colours=("#ff6f91", "#ffd23f", "#ffffff", "#b596ff")):
    rng = random.Random(seed)
    out = []
    for _ in range(count):
        x = rng.uniform(x0, x1)
        yy = y + rng.uniform(-10, 10)
        c = rng.choice(colours)
        out.append(line(x, yy, x, yy + 12, stroke="#3f9a4a", sw=2.5))
        for a in range(5):
            ang = math.radians(a * 72)
            out.append(circle(x + 4.5 * math.cos(ang), yy + 4.5 * math.sin(ang), 3.6, fill=c,
                              stroke=INK, sw=1.2))
        out.append(circle(x, yy, 2.6, fill="#ffb020"))
    return group(out)


def confetti(w, h, count, seed=3, top=0):
    rng = random.Random(seed)
    colours = ["#ff6f91", "#ffd23f", "#5fd0b0", "#7fb8ff", "#b596ff", "#ff9f43"]
    out = []
    for _ in range(count):
        x, y = rng.uniform(0, w), rng.uniform(top, h)
        c = rng.choice(colours)
        kind = rng.random()
        if kind < 0.45:
            out.append(rect(x, y, 8, 14, rx=2, fill=c, stroke=INK, sw=1.2,
                            transform=f"rotate({rng.uniform(0, 180):.0f} {x:.0f} {y:.0f})"))
        elif kind < 0.75:
            out.append(circle(x, y, 4.5, fill=c, stroke=INK, sw=1.2))
        else:
            out.append(poly(star_points(x, y, 7, 3), fill=c, stroke=INK, sw=1.2))
    return group(out)


def sparkles(points):
    return group([poly(star_points(x, y, r, r * 0.38, n=4, rot=0), fill="#fff6b0", stroke=INK, sw=1.6)
                  for x, y, r in points])


def rays(doc, cx, cy, r, count=16, colour="#fff3a0", opacity=0.5):
    out = []
    for i in range(count):
        a0 = math.radians(i * 360 / count)
        a1 = math.radians(i * 360 / count + 360 / count / 2)
        out.append(poly([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
                         (cx + r * math.cos(a1), cy + r * math.sin(a1))], fill=colour))
    return group(out, opacity=opacity)


def hearts(points, colour="#ff6f91"):
    return group([path(heart_path(x, y, s), fill=colour, stroke=INK, sw=max(1.5, s * 0.18))
                  for x, y, s in points])


def stars_field(w, h, count, seed=5):
    rng = random.Random(seed)
    out = []
    for _ in range(count):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        r = rng.uniform(0.8, 2.4)
        out.append(circle(x, y, r, fill="#ffffff", opacity=rng.uniform(0.5, 1.0)))
    return group(out)


def crowd_row(doc, w, y, size, seed, colours, arms_up=False, lights=False):
    """Heads and shoulders of an audience seen from behind."""
    rng = random.Random(seed)
    out = []
    x = -size * 0.4
    while x < w + size:
        c = rng.choice(colours)
        hair = rng.choice(["#3a2a2a", "#6b3e23", "#2e2630", "#e0702f", "#f0c75a"])
        yy = y + rng.uniform(-size * 0.12, size * 0.12)
        if arms_up:
            for side in (-1, 1):
                hx = x + side * size * 0.55
                out.append(line(x + side * size * 0.35, yy + size * 0.3, hx, yy - size * 0.5,
                                stroke=INK, sw=size * 0.22))
                out.append(line(x + side * size * 0.35, yy + size * 0.3, hx, yy - size * 0.5,
                                stroke=c, sw=size * 0.14))
                if lights and side == 1:
                    glow = rng.choice(["#ff6f91", "#7fd0ff", "#ffd23f"])
                    out.append(line(hx, yy - size * 0.5, hx + size * 0.1, yy - size * 0.95,
                                    stroke=glow, sw=size * 0.12))
                    out.append(circle(hx + size * 0.1, yy - size * 0.95, size * 0.14, fill=glow,
                                      opacity=0.6))
        out.append(path(f"M{x - size * 0.6:.1f},{yy + size * 1.4:.1f} C{x - size * 0.6:.1f},{yy + size * 0.2:.1f} "
                        f"{x + size * 0.6:.1f},{yy + size * 0.2:.1f} {x + size * 0.6:.1f},{yy + size * 1.4:.1f} Z",
                        fill=c, stroke=INK, sw=2.5))
        out.append(circle(x, yy, size * 0.42, fill=hair, stroke=INK, sw=2.5))
        x += size * rng.uniform(0.9, 1.15)
    return group(out)


def curtain(doc, x, y, w, h, side):
    folds = []
    n = 4
    for i in range(n):
        fx = x + w * i / n
        folds.append(path(f"M{fx:.1f},{y} C{fx + w / n * 0.2:.1f},{y + h * 0.5:.1f} {fx - w / n * 0.2:.1f},"
                          f"{y + h * 0.7:.1f} {fx + (w / n) * (0.3 if side < 0 else -0.3):.1f},{y + h}",
                          stroke=darker("#d9334a", 0.25), sw=4))
    return group([rect(x, y, w, h, fill=doc.lin(["#ff5a6e", "#c22a42"], 0, 0, 1, 0)),
                  group(folds), rect(x, y, w, h, stroke=INK, sw=3.5)])
