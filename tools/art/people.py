"""Everybody in the family: faces for cards and rows, full figures for rooms.

A figure is drawn in a 100 x 180 box (head centre at (50, 50), feet on
y = 170) and scaled to the sprite; a face badge reuses the same drawing,
cropped to a circle around the head and shoulders.
"""

from dataclasses import dataclass, field

from svg import (INK, Doc, at, circle, darker, ellipse, group, lighter, line,
                 path, rect)

SKIN = ["#ffdcc2", "#f6c7a1", "#eab68c", "#ffe4cf"]
BLUSH = "#ff8f8f"
HEAD_R = 34


@dataclass
class Person:
    sex: str                   # "m" or "f"
    age: str = "adult"         # "child", "adult", "old"
    skin: str = SKIN[0]
    hair: str = "#7a4a2a"
    style: str = "short"
    top: str = "#5aa9e6"
    bottom: str = "#3d5a80"
    outfit: str = "casual"
    glasses: bool = False
    moustache: bool = False
    badge: str = "#bfe3ff"     # background of the face badge
    extras: list = field(default_factory=list)


# --- the four men and four women of the face tables, and the fixed roles --------

MEN = [
    Person("m", hair="#6b3e23", style="short", top="#4f9de0", bottom="#35506e", badge="#cfe8ff"),
    Person("m", hair="#2f2a33", style="spiky", top="#57bf7a", bottom="#4a4a5a", skin=SKIN[1],
           badge="#d4f5dc"),
    Person("m", hair="#e7b443", style="curly", top="#f07a5a", bottom="#5b4636", badge="#ffe0d4"),
    Person("m", hair="#3a2a2a", style="side", top="#9a7ae0", bottom="#3b3b52", skin=SKIN[2],
           glasses=True, badge="#e6dcff"),
]

WOMEN = [
    Person("f", hair="#7a4326", style="long", top="#ff8fb1", badge="#ffe0ea"),
    Person("f", hair="#2e2630", style="bob", top="#ffc94d", skin=SKIN[3], badge="#fff1c9"),
    Person("f", hair="#e0702f", style="ponytail", top="#5fd0b0", skin=SKIN[1], badge="#d6f7ee"),
    Person("f", hair="#f0c75a", style="buns", top="#b596ff", badge="#ece3ff"),
]

ROLES = {
    "son": Person("m", age="child", hair="#7a4a2a", style="short", top="#ffb347",
                  bottom="#4f7cac", badge="#ffe9c7"),
    "daughter": Person("f", age="child", hair="#8a4b2c", style="pigtails", top="#ff7fa8",
                       badge="#ffe0ea"),
    "wife": Person("f", hair="#7a4326", style="long", top="#ff8fb1", badge="#ffe0ea",
                   extras=["flower"]),
    "grandfa": Person("m", age="old", hair="#d9d9d9", style="bald", top="#b08050",
                      bottom="#5a4a3a", glasses=True, moustache=True, badge="#f1e3d0",
                      extras=["cane"]),
    "grandma": Person("f", age="old", hair="#e2e2e2", style="oldbun", top="#a88bd8",
                      glasses=True, badge="#eee6ff", extras=["cane"]),
    "maid": Person("f", hair="#3b2a2a", style="bob", top="#3d3550", outfit="maid",
                   badge="#e9e4f5"),
    "tutor": Person("f", hair="#6b3e23", style="ponytail", top="#3fb5a6", outfit="tutor",
                    glasses=True, badge="#d5f3ef"),
    "lawyer": Person("f", hair="#2a2430", style="long", top="#34406b", outfit="lawyer",
                     badge="#dde3f7"),
    "slave": Person("f", hair="#9a5a34", style="ponytail", top="#b8946a", outfit="worker",
                    skin=SKIN[2], badge="#f0e4d2"),
}


# --- head ------------------------------------------------------------------------

def _back_hair(p):
    c, o = p.hair, INK
    if p.style == "long":
        return path("M-38,-6 C-44,-44 44,-44 38,-6 C40,14 42,30 40,42 C28,52 -28,52 -40,42 C-42,30 -40,14 -38,-6 Z",
                    fill=c, stroke=o, sw=3.5)
    if p.style == "bob":
        return path("M-40,-4 C-44,-46 44,-46 40,-4 L42,26 C34,34 -34,34 -42,26 Z",
                    fill=c, stroke=o, sw=3.5)
    if p.style == "ponytail":
        return group([
            path("M26,-18 C50,-18 52,18 44,42 C38,30 36,12 30,2 Z", fill=c, stroke=o, sw=3.5),
            circle(30, -14, 6, fill="#ff6f91", stroke=o, sw=2.5),
        ])
    if p.style == "buns":
        return group([circle(-26, -30, 14, fill=c, stroke=o, sw=3.5),
                      circle(26, -30, 14, fill=c, stroke=o, sw=3.5)])
    if p.style == "pigtails":
        return group([
            path("M-30,-6 C-52,-2 -56,26 -46,40 C-40,28 -36,16 -28,8 Z", fill=c, stroke=o, sw=3.5),
            path("M30,-6 C52,-2 56,26 46,40 C40,28 36,16 28,8 Z", fill=c, stroke=o, sw=3.5),
            circle(-33, -6, 6, fill="#ffd23f", stroke=o, sw=2.5),
            circle(33, -6, 6, fill="#ffd23f", stroke=o, sw=2.5),
        ])
    if p.style == "oldbun":
        return circle(0, -36, 13, fill=p.hair, stroke=o, sw=3.5)
    return ""


def _front_hair(p):
    c, o = p.hair, INK
    shine = lighter(c, 0.35)
    if p.style == "short":
        d = ("M-35,4 C-38,-30 -18,-42 2,-42 C22,-42 38,-30 35,4 "
             "C31,-6 26,-12 16,-15 C10,-7 -2,-6 -9,-14 C-15,-6 -26,-5 -35,4 Z")
    elif p.style == "spiky":
        d = ("M-35,6 L-40,-16 L-26,-20 L-30,-38 L-12,-30 L-6,-46 L6,-32 L18,-44 L22,-28 "
             "L38,-30 L32,-14 L40,-4 L35,6 C30,-6 22,-12 12,-14 L4,-8 L-4,-14 L-14,-8 "
             "C-22,-10 -30,-4 -35,6 Z")
    elif p.style == "curly":
        return group([
            circle(x, y, r, fill=c, stroke=o, sw=3)
            for x, y, r in ((-30, -8, 10), (-26, -24, 11), (-12, -34, 12), (6, -36, 12),
                            (22, -28, 11), (31, -12, 10))
        ] + [circle(-2, -22, 16, fill=c)] + [circle(-10, -30, 4, fill=shine)])
    elif p.style == "side":
        d = ("M-35,4 C-40,-34 -10,-44 8,-42 C30,-40 40,-24 35,4 C30,-12 18,-20 -2,-20 "
             "C-14,-20 -24,-12 -35,4 Z")
    elif p.style in ("long", "ponytail", "bob"):
        d = ("M-36,8 C-40,-30 -18,-42 0,-42 C18,-42 40,-30 36,8 C30,-4 26,-10 20,-14 "
             "C14,-6 4,-4 -4,-12 C-12,-4 -24,-2 -36,8 Z")
    elif p.style == "buns":
        d = ("M-36,6 C-40,-30 -18,-40 0,-40 C18,-40 40,-30 36,6 C28,-8 16,-12 0,-12 "
             "C-16,-12 -28,-8 -36,6 Z")
    elif p.style == "pigtails":
        d = ("M-35,6 C-38,-30 -18,-42 0,-42 C18,-42 38,-30 35,6 C30,-6 20,-10 10,-12 "
             "L0,-6 L-10,-12 C-20,-10 -30,-6 -35,6 Z")
    elif p.style == "bald":
        return group([
            path("M-34,6 C-38,-6 -36,-14 -30,-18 C-26,-8 -28,0 -34,6 Z", fill=c, stroke=o, sw=3),
            path("M34,6 C38,-6 36,-14 30,-18 C26,-8 28,0 34,6 Z", fill=c, stroke=o, sw=3),
            ellipse(-10, -24, 9, 5, fill="#ffffff", opacity=0.45),
        ])
    elif p.style == "oldbun":
        d = ("M-35,4 C-38,-30 -18,-40 0,-40 C18,-40 38,-30 35,4 C28,-10 16,-16 0,-16 "
             "C-16,-16 -28,-10 -35,4 Z")
    else:
        return ""
    return group([path(d, fill=c, stroke=o, sw=3.5),
                  path("M-16,-30 C-8,-36 4,-37 12,-34", stroke=shine, sw=3.5, opacity=0.8)])


def _eyes(p):
    out = []
    if p.age == "old":
        for x in (-12, 12):
            out.append(path(f"M{x - 6},8 Q{x},2 {x + 6},8", stroke=INK, sw=3.2))
    else:
        ry = 6.2 if p.age == "child" else 5.4
        for x in (-12, 12):
            out.append(ellipse(x, 6, 4.4, ry, fill=INK))
            out.append(circle(x + 1.6, 3.6, 1.7, fill="#ffffff"))
        if p.sex == "f":
            for x, s in ((-12, -1), (12, 1)):
                out.append(path(f"M{x + 4 * s},1 L{x + 8 * s},-2", stroke=INK, sw=2.2))
    # brows
    for x in (-12, 12):
        out.append(path(f"M{x - 5},-5 Q{x},-8 {x + 5},-5", stroke=darker(p.hair, 0.35), sw=2.4))
    return out


def _mouth(p):
    if "sad" in p.extras:
        return path("M-8,22 Q0,14 8,22", stroke=INK, sw=3)
    if "joy" in p.extras:
        return path("M-9,15 Q0,30 9,15 Z", fill="#c8504f", stroke=INK, sw=2.6)
    if p.age == "child":
        return path("M-7,17 Q0,28 7,17 Z", fill="#c8504f", stroke=INK, sw=2.6)
    if p.sex == "f":
        return path("M-6,18 Q0,24 6,18", stroke="#b8474a", sw=3)
    return path("M-8,17 Q0,25 8,17", stroke=INK, sw=3)


def head(p):
    """The head centred on (0, 0) with radius HEAD_R."""
    skin_shadow = darker(p.skin, 0.12)
    parts = [_back_hair(p)]
    parts.append(circle(-33, 6, 7, fill=p.skin, stroke=INK, sw=3))
    parts.append(circle(33, 6, 7, fill=p.skin, stroke=INK, sw=3))
    parts.append(circle(0, 0, HEAD_R, fill=p.skin, stroke=INK, sw=3.5))
    parts.append(path("M-30,14 C-22,34 22,34 30,14 C22,28 -22,28 -30,14 Z",
                      fill=skin_shadow, opacity=0.35))
    parts += _eyes(p)
    for x in (-21, 21):
        parts.append(ellipse(x, 16, 6, 3.6, fill=BLUSH, opacity=0.55))
    parts.append(_mouth(p))
    if "sad" in p.extras:
        parts.append(path("M14,12 C10,20 12,26 16,26 C20,26 21,20 14,12 Z", fill="#8fd3ff",
                          stroke=INK, sw=1.8))
    if p.moustache:
        parts.append(path("M-12,15 C-6,9 -2,11 0,13 C2,11 6,9 12,15 C6,17 2,16 0,15 "
                          "C-2,16 -6,17 -12,15 Z", fill="#f4f4f4", stroke=INK, sw=2.4))
    parts.append(_front_hair(p))
    if p.glasses:
        parts.append(circle(-12, 6, 9, fill="#ffffff", fill_opacity=0.2, stroke=INK, sw=2.6))
        parts.append(circle(12, 6, 9, fill="#ffffff", fill_opacity=0.2, stroke=INK, sw=2.6))
        parts.append(line(-3, 5, 3, 5, sw=2.6))
    if p.outfit == "maid":
        parts.append(path("M-30,-22 C-16,-34 16,-34 30,-22 L26,-14 C12,-24 -12,-24 -26,-14 Z",
                          fill="#ffffff", stroke=INK, sw=2.8))
    if p.outfit == "worker":
        parts.append(path("M-36,-2 C-38,-36 38,-36 36,-2 C26,-16 -26,-16 -36,-2 Z",
                          fill="#d9534f", stroke=INK, sw=3))
        parts.append(circle(-12, -22, 3, fill="#ffffff", opacity=0.8))
        parts.append(circle(10, -26, 3, fill="#ffffff", opacity=0.8))
    if "flower" in p.extras:
        parts.append(_flower(24, -30, 8, "#ff6f91"))
    return group(parts)


def _flower(x, y, r, colour):
    petals = [circle(x + dx * r * 0.7, y + dy * r * 0.7, r * 0.55, fill=colour, stroke=INK, sw=2)
              for dx, dy in ((0, -1), (0.95, -0.3), (0.6, 0.8), (-0.6, 0.8), (-0.95, -0.3))]
    return group(petals + [circle(x, y, r * 0.4, fill="#ffd23f", stroke=INK, sw=1.8)])


# --- body --------------------------------------------------------------------------

def _arm(x1, y1, x2, y2, colour, skin):
    return group([
        line(x1, y1, x2, y2, stroke=INK, sw=15),
        line(x1, y1, x2, y2, stroke=colour, sw=9.5),
        circle(x2, y2 + 2, 6.5, fill=skin, stroke=INK, sw=3),
    ])


def _legs(p, y0=144, y1=166, trousers=True):
    out = []
    for x in (41, 59):
        colour = p.bottom if trousers else p.skin
        out.append(rect(x - 7, y0, 14, y1 - y0, rx=5, fill=colour, stroke=INK, sw=3))
        out.append(ellipse(x + (-2 if x < 50 else 2), y1 + 2, 10, 6,
                           fill=darker(p.bottom if trousers else "#8a5a3a", 0.25),
                           stroke=INK, sw=3))
    return out


def _pose_arms(p, colour, left, right):
    if "cheer" in p.extras:
        return [_arm(left, 96, left - 14, 62, colour, p.skin), _arm(right, 96, right + 14, 62, colour, p.skin)]
    if "shy" in p.extras:
        return [_arm(left, 96, 44, 122, colour, p.skin), _arm(right, 96, 56, 122, colour, p.skin)]
    if "offer" in p.extras:
        return [_arm(left, 96, left - 8, 132, colour, p.skin),
                _arm(right, 96, right + 26, 104, colour, p.skin),
                rect(right + 20, 88, 22, 16, rx=4, fill="#e0476f", stroke=INK, sw=3),
                circle(right + 31, 84, 7, stroke="#f0b429", sw=3.5),
                circle(right + 31, 77, 3.5, fill="#bfefff", stroke=INK, sw=1.6)]
    if "droop" in p.extras:
        return [_arm(left, 96, left - 2, 136, colour, p.skin), _arm(right, 96, right + 2, 136, colour, p.skin)]
    return [_arm(left, 96, left - 8, 132, colour, p.skin), _arm(right, 96, right + 8, 132, colour, p.skin)]


def body(doc, p):
    """Everything below the neck, in the 100 x 180 figure box."""
    top = p.top
    shade = doc.lin([lighter(top, 0.25), darker(top, 0.12)])
    out = []
    female = p.sex == "f"
    if p.outfit == "lawyer":
        out += _legs(Person("f", bottom="#2b2f45"), trousers=True)
        out.append(path("M28,94 C30,86 70,86 72,94 L74,148 L26,148 Z", fill=shade, stroke=INK, sw=3.5))
        out.append(path("M42,88 L50,112 L58,88 Z", fill="#ffffff", stroke=INK, sw=2.5))
        out.append(path("M48,96 L52,96 L54,118 L50,124 L46,118 Z", fill="#e0474c", stroke=INK, sw=2))
        out.append(_arm(30, 96, 24, 132, top, p.skin))
        out.append(_arm(70, 96, 78, 130, top, p.skin))
        out.append(rect(70, 128, 22, 16, rx=3, fill="#8a5a34", stroke=INK, sw=3))
        out.append(path("M76,128 L76,124 L86,124 L86,128", stroke=INK, sw=2.5))
        return out
    if p.outfit == "maid":
        out += _legs(Person("f", bottom="#2b2533", skin=p.skin), trousers=False)
        out.append(path("M32,92 C34,86 66,86 68,92 L80,150 C60,158 40,158 20,150 Z",
                        fill=doc.lin(["#4a4060", "#2d2740"]), stroke=INK, sw=3.5))
        out.append(path("M36,104 L64,104 L70,146 C58,152 42,152 30,146 Z",
                        fill="#ffffff", stroke=INK, sw=2.8))
        out.append(path("M38,92 C44,100 56,100 62,92", stroke="#ffffff", sw=4))
        out.append(_arm(32, 96, 26, 130, "#4a4060", p.skin))
        out.append(_arm(68, 96, 74, 130, "#4a4060", p.skin))
        return out
    if p.outfit == "worker":
        out += _legs(Person("f", bottom="#6b5240", skin=p.skin), trousers=True)
        out.append(path("M30,92 C32,86 68,86 70,92 L74,148 L26,148 Z", fill=shade, stroke=INK, sw=3.5))
        out.append(path("M27,124 L73,124", stroke="#7a5230", sw=5))
        out.append(path("M40,104 L44,110 M58,100 L54,108", stroke=darker(top, 0.3), sw=2))
        out.append(_arm(30, 96, 22, 128, top, p.skin))
        out.append(_arm(70, 96, 80, 126, top, p.skin))
        out.append(path("M80,126 L90,96", stroke="#8a5a34", sw=5))
        out.append(path("M84,94 L96,94 L94,102 L86,102 Z", fill="#b9b9c6", stroke=INK, sw=2.5))
        return out
    if p.outfit == "tutor":
        out += _legs(Person("f", bottom="#4c4a6e", skin=p.skin), trousers=False)
        out.append(path("M30,92 C32,86 68,86 70,92 L76,150 C60,156 40,156 24,150 Z",
                        fill=shade, stroke=INK, sw=3.5))
        out.append(path("M44,90 L50,104 L56,90", fill="#ffffff", stroke=INK, sw=2.5))
        out.append(_arm(30, 96, 36, 124, top, p.skin))
        out.append(_arm(70, 96, 64, 124, top, p.skin))
        out.append(rect(34, 114, 32, 22, rx=3, fill="#e85d5d", stroke=INK, sw=3))
        out.append(line(50, 114, 50, 136, stroke="#ffffff", sw=2))
        return out
    if female:
        out += _legs(p, y0=146, trousers=False)
        skirt = doc.lin([lighter(top, 0.2), darker(top, 0.1)])
        out.append(path("M32,92 C34,86 66,86 68,92 L80,150 C60,158 40,158 20,150 Z",
                        fill=skirt, stroke=INK, sw=3.5))
        out.append(path("M36,118 C46,122 54,122 64,118", stroke=lighter(top, 0.5), sw=3))
        out += _pose_arms(p, top, 32, 68)
    else:
        out += _legs(p)
        out.append(path("M28,94 C30,86 70,86 72,94 L72,148 L28,148 Z", fill=shade, stroke=INK, sw=3.5))
        out.append(path("M42,88 L50,100 L58,88", fill="#ffffff", stroke=INK, sw=2.5))
        out.append(rect(28, 136, 44, 10, fill=p.bottom, stroke=INK, sw=3))
        out += _pose_arms(p, top, 30, 70)
    if "cane" in p.extras:
        out.append(path("M80,132 L84,168", stroke="#8a5a34", sw=5))
        out.append(path("M80,132 C80,124 90,124 90,130", stroke="#8a5a34", sw=5))
    return out


def figure_group(doc, p):
    """The whole person, standing, in the 100 x 180 box."""
    neck = rect(44, 80, 12, 12, fill=p.skin, stroke=INK, sw=3)
    items = [ellipse(50, 172, 30, 6, fill="#000000", opacity=0.16)]
    items += [neck] + body(doc, p)
    items.append(group([head(p)], transform=at(50, 50)))
    return group(items)


def draw_figure(p, width=60, height=104):
    doc = Doc(width, height)
    scale = min(width / 100, height / 180)
    if p.age == "child":
        scale *= 0.76
    ox = width / 2 - 50 * scale
    oy = height - 174 * scale
    doc.add(group([figure_group(doc, p)], transform=f"translate({ox:.2f} {oy:.2f}) scale({scale:.4f})"))
    return doc


def draw_face(p, size=60):
    """A round badge with head and shoulders, as shown on cards and rows."""
    doc = Doc(size, size)
    c = size / 2
    r = c - 2
    badge = doc.rad([lighter(p.badge, 0.5), p.badge], cx=0.5, cy=0.35, r=0.7)
    doc.add(circle(c, c, r, fill=badge))
    scale = size / 108
    inner = group([figure_group(doc, p)],
                  transform=f"translate({c - 50 * scale:.2f} {c + 2 - 50 * scale:.2f}) scale({scale:.4f})")
    doc.add(group([inner], clip_path=doc.clip(circle(c, c, r - 1))))
    doc.add(circle(c, c, r, stroke=INK, sw=2.6))
    return doc


def draw_soldier_back(width=60, height=104):
    """A soldier seen from behind, facing the enemy line."""
    doc = Doc(width, height)
    s = min(width / 100, height / 180)
    armour = doc.lin(["#9aa6b8", "#5d6778"])
    g = [
        ellipse(50, 172, 30, 6, fill="#000000", opacity=0.16),
        rect(34, 144, 14, 22, rx=5, fill="#4a3a2e", stroke=INK, sw=3),
        rect(52, 144, 14, 22, rx=5, fill="#4a3a2e", stroke=INK, sw=3),
        ellipse(40, 168, 10, 6, fill="#2e2520", stroke=INK, sw=3),
        ellipse(60, 168, 10, 6, fill="#2e2520", stroke=INK, sw=3),
        path("M26,94 C28,84 72,84 74,94 L74,148 L26,148 Z", fill="#b03a3a", stroke=INK, sw=3.5),
        path("M30,92 C32,86 68,86 70,92 L70,130 L30,130 Z", fill=armour, stroke=INK, sw=3),
        line(50, 92, 50, 128, stroke="#4a5262", sw=2.5),
        _arm(28, 96, 18, 130, "#b03a3a", SKIN[1]),
        _arm(72, 96, 82, 126, "#b03a3a", SKIN[1]),
        path("M84,160 L84,40", stroke="#8a5a34", sw=5),
        path("M78,44 L84,22 L90,44 Z", fill="#d0d6e0", stroke=INK, sw=3),
        circle(50, 50, HEAD_R, fill="#5a3a26", stroke=INK, sw=3.5),
        path("M16,48 C14,8 86,8 84,48 C70,40 30,40 16,48 Z", fill=armour, stroke=INK, sw=3.5),
        path("M50,14 L50,4", stroke="#d94848", sw=8),
        ellipse(36, 28, 8, 4, fill="#ffffff", opacity=0.5),
    ]
    ox = width / 2 - 50 * s
    oy = height - 174 * s
    doc.add(group(g, transform=f"translate({ox:.2f} {oy:.2f}) scale({s:.4f})"))
    return doc
