"""Bars, buttons, panels, boxes, gauges and small marks.

Buttons carry dark captions drawn by the game, so their faces stay light;
the OK and cancel buttons carry white captions and are saturated instead.
"""

import math

from svg import (INK, Doc, circle, darker, ellipse, heart_path, lighter,
                 line, path, poly, rect, rounded_rect_path, star_points)

CREAM = "#fff7e6"
PAPER = "#fff1d6"
SUN = "#ffd45c"
ORANGE = "#ffab40"
MINT = "#8fe3b0"
SKY = "#8fd3ff"
CORAL = "#ff8a80"
LILAC = "#c9b6ff"


def button_face(doc, x, y, w, h, colour, radius=None, sw=3.5, gloss=True):
    """A raised, rounded button: drop shadow, gradient body, glossy top."""
    r = radius if radius is not None else min(h * 0.42, 26)
    depth = max(3, h * 0.07)
    out = [
        rect(x, y + depth, w, h - depth, rx=r, fill=darker(colour, 0.35), stroke=INK, sw=sw),
        rect(x, y, w, h - depth, rx=r,
             fill=doc.lin([lighter(colour, 0.45), colour, darker(colour, 0.08)]),
             stroke=INK, sw=sw),
    ]
    if gloss:
        gh = (h - depth) * 0.42
        out.append(rect(x + r * 0.5, y + sw, w - r, gh, rx=gh / 2,
                        fill=doc.lin([("0", "#ffffff", 0.75), ("1", "#ffffff", 0.05)])))
    return out


def button(w, h, colour, radius=None):
    doc = Doc(w, h)
    doc.add(*button_face(doc, 2, 2, w - 4, h - 4, colour, radius))
    return doc


def status_bar():
    w, h = 640, 100
    doc = Doc(w, h)
    body = doc.lin(["#fffaf0", "#ffe8b8", "#ffd88f"])
    doc.add(rect(2, 2, w - 4, h - 4, rx=22, fill=body, stroke=INK, sw=3.5))
    doc.add(rect(10, 8, w - 20, 30, rx=15, fill=doc.lin([("0", "#ffffff", 0.8), ("1", "#ffffff", 0)])))
    for x in range(40, w - 20, 46):
        doc.add(circle(x, h - 14, 3, fill="#ffbf5a", opacity=0.5))
    return doc


def panel_card(w, h, colour=CREAM, edge=ORANGE, radius=14, sw=3, inset=2):
    doc = Doc(w, h)
    doc.add(rect(inset, inset + 2, w - 2 * inset, h - 2 * inset - 2, rx=radius, fill=darker(edge, 0.2)))
    doc.add(rect(inset, inset, w - 2 * inset, h - 2 * inset - 3, rx=radius,
                 fill=doc.lin([lighter(colour, 0.5), colour]), stroke=INK, sw=sw))
    return doc


def list_panel():
    w, h = 640, 68
    doc = panel_card(w, h, colour="#fff3dc", edge="#f0b35a", radius=16)
    doc.add(circle(34, 34, 29, fill="#ffe2b0", stroke="#e9b46a", sw=2))
    doc.add(line(74, 10, 74, 58, stroke="#f1cc8e", sw=2))
    return doc


def ancestor_panel():
    w, h = 640, 98
    doc = panel_card(w, h, colour="#f7ecd6", edge="#c79a5e", radius=16)
    doc.add(rect(10, 8, w - 20, h - 20, rx=10, stroke="#d9b985", sw=2, stroke_dasharray="6 5"))
    doc.add(circle(44, 48, 33, fill="#efd9b2", stroke="#c79a5e", sw=2.5))
    return doc


def spot_panel():
    w, h = 316, 246
    doc = panel_card(w, h, colour="#fff3dc", edge="#f0a94a", radius=18)
    # the place picture sits in the window; name and price on the strip below
    doc.add(rect(10, 10, w - 20, 168, rx=12, fill="#ffe6bd", stroke="#e7b067", sw=2.5))
    doc.add(rect(10, 184, w - 20, 54, rx=12, fill="#ffffff", opacity=0.55))
    return doc


def person_card():
    w, h = 300, 420
    doc = Doc(w, h)
    doc.add(rect(3, 6, w - 6, h - 9, rx=22, fill="#d89b4d"))
    doc.add(rect(3, 3, w - 6, h - 9, rx=22, fill=doc.lin(["#fffaf0", "#fff0d2"]), stroke=INK, sw=3.5))
    doc.add(path("M3,25 A22,22 0 0 1 25,3 H275 A22,22 0 0 1 297,25 V128 H3 Z",
                 fill=doc.lin(["#ffe0a3", "#ffcf7d"])))
    doc.add(line(14, 128, w - 14, 128, stroke="#e0a552", sw=2.5))
    doc.add(rect(3, 3, w - 6, h - 9, rx=22, stroke=INK, sw=3.5))
    doc.add(circle(60, 60, 33, fill="#fff6e3", stroke="#e0a552", sw=2.5))
    for y in (170, 266, 314):
        doc.add(line(16, y, w - 16, y, stroke="#f0d3a0", sw=1.6, stroke_dasharray="4 4"))
    return doc


def message_box():
    w, h = 580, 280
    doc = Doc(w, h)
    doc.add(rect(4, 10, w - 8, h - 14, rx=30, fill="#c9863c"))
    doc.add(rect(4, 4, w - 8, h - 14, rx=30, fill=doc.lin(["#fffdf7", "#fff0cf"]), stroke=INK, sw=4))
    doc.add(rect(16, 16, w - 32, h - 38, rx=22, stroke="#f4c27a", sw=2.5, stroke_dasharray="10 6"))
    for x, y in ((40, 34), (w - 40, 34)):
        doc.add(path(heart_path(x, y, 9), fill="#ff8fa3", stroke=INK, sw=2))
    return doc


def judge_panel():
    w, h = 620, 136
    doc = panel_card(w, h, colour="#f6ead4", edge="#a8763e", radius=20)
    doc.add(circle(100 - 0, h / 2, 56, fill="#ecd4a8", stroke="#b8844a", sw=2.5))
    doc.add(line(176, 22, 176, h - 26, stroke="#d8b27a", sw=2))
    return doc


def project_panel():
    w, h = 632, 94
    doc = panel_card(w, h, colour="#eefbf1", edge="#62b57c", radius=18)
    doc.add(circle(76, h / 2 - 1, 42, fill="#d6f3de", stroke="#7cc491", sw=2.5))
    return doc


def check_mark():
    doc = Doc(44, 44)
    doc.add(circle(22, 23, 19, fill="#2f8f4e"))
    doc.add(circle(22, 21, 19, fill=doc.lin(["#7fe39b", "#33b35a"]), stroke=INK, sw=3))
    doc.add(path("M12,21 L19,29 L32,13", stroke="#ffffff", sw=5.5))
    return doc


def gauge_frame():
    w, h = 300, 44
    doc = Doc(w, h)
    outer = rounded_rect_path(0, 0, w, h, 14)
    inner = rounded_rect_path(7, 7, w - 14, h - 14, 8)
    doc.add(path(outer + " " + inner, fill=doc.lin(["#ffe08a", "#e8a23a"]), fill_rule="evenodd"))
    doc.add(path(outer, stroke=INK, sw=3.5))
    doc.add(path(inner, stroke=INK, sw=2.5))
    return doc


def gauge_bar():
    w, h = 300, 44
    doc = Doc(w, h)
    doc.add(rect(0, 0, w, h, fill=doc.lin(["#ffb3c6", "#ff5d8f", "#e2436f"])))
    doc.add(rect(0, 8, w, 10, fill="#ffffff", opacity=0.35))
    return doc


def level_segment(filled):
    # Six segments and their gaps end near x 310 of the upgrade row, leaving
    # the price column at 400 room for "15,000 gold".
    doc = Doc(14, 30)
    if filled:
        doc.add(rect(1.5, 1.5, 11, 27, rx=4, fill=doc.lin(["#b6f58a", "#4cc34a"]), stroke=INK, sw=2.5))
        doc.add(rect(4, 4, 4, 10, rx=2, fill="#ffffff", opacity=0.6))
    else:
        doc.add(rect(1.5, 1.5, 11, 27, rx=4, fill="#5a5066", opacity=0.55, stroke="#d8d0e2", sw=2.5))
    return doc


def text_field():
    w, h = 252, 50        # the name is squeezed to 240; the edit button sits 220 to the right
    doc = Doc(w, h)
    doc.add(rect(2, 2, w - 4, h - 4, rx=14, fill=doc.lin(["#1f2740", "#36406a"]), stroke="#ffe2a0", sw=3))
    doc.add(rect(8, 6, w - 16, 8, rx=4, fill="#000000", opacity=0.25))
    return doc


def box_line():
    w, h = 600, 64
    doc = Doc(w, h)
    doc.add(rect(3, 3, w - 6, h - 6, rx=20, fill="#ffffff", fill_opacity=0.08, stroke="#ffd45c", sw=3))
    doc.add(rect(9, 9, w - 18, h - 18, rx=15, stroke="#ffd45c", sw=1.5, stroke_dasharray="8 6", opacity=0.7))
    return doc


# --- small marks ---------------------------------------------------------------------

def sperm_mark():
    """Also the minigame's bullet: a bright head with a wavy tail, heading up."""
    w, h = 20, 36
    doc = Doc(w, h)
    doc.add(path("M10,15 C4,20 16,24 10,29 C6,32 12,34 10,35", stroke=INK, sw=4.5))
    doc.add(path("M10,15 C4,20 16,24 10,29 C6,32 12,34 10,35", stroke="#e8f6ff", sw=2.2))
    doc.add(ellipse(10, 9, 7.5, 8.2, fill=doc.rad(["#ffffff", "#cfeaff"], cx=0.4, cy=0.35),
                    stroke=INK, sw=2.4))
    doc.add(circle(7.5, 6.5, 2, fill="#ffffff"))
    return doc


def ap_mark():
    doc = Doc(36, 36)
    doc.add(circle(18, 19, 16, fill="#c98a1a"))
    doc.add(circle(18, 17, 16, fill=doc.rad(["#fff2a8", "#ffc93c"], cx=0.4, cy=0.3), stroke=INK, sw=2.6))
    doc.add(poly([(20, 5), (10, 19), (17, 19), (14, 30), (26, 14), (19, 14)],
                 fill="#ff8a1f", stroke=INK, sw=2.2))
    return doc


def clear_mark():
    doc = Doc(22, 22)
    doc.add(poly(star_points(11, 11.5, 10, 4.4), fill=doc.lin(["#fff3a0", "#ffb81c"]),
                 stroke=INK, sw=1.8))
    return doc


def home_mark():
    doc = Doc(36, 36)
    doc.add(rect(8, 15, 20, 17, rx=2, fill="#fff3d6", stroke=INK, sw=2.4))
    doc.add(poly([(3, 17), (18, 4), (33, 17)], fill="#ff7a6b", stroke=INK, sw=2.4))
    doc.add(rect(15, 22, 7, 10, rx=1.5, fill="#c98a4a", stroke=INK, sw=1.8))
    doc.add(rect(24, 5, 4, 7, fill="#a0a0a0", stroke=INK, sw=1.6))
    return doc


def car_mark():
    doc = Doc(44, 36)
    doc.add(path("M6,24 L8,16 C9,13 12,12 15,12 L18,7 C19,5 21,5 23,5 L31,5 C34,5 36,7 37,10 "
                 "L39,14 C41,15 42,17 42,20 L42,25 C42,27 40,28 38,28 L8,28 C6,28 5,26 6,24 Z",
                 fill=doc.lin(["#7fd0ff", "#3a9ee0"]), stroke=INK, sw=2.4))
    doc.add(path("M19,12 L22,8 L29,8 L32,12 Z", fill="#e8f7ff", stroke=INK, sw=1.8))
    for x in (13, 33):
        doc.add(circle(x, 28, 5, fill="#3d3d4d", stroke=INK, sw=2.2))
        doc.add(circle(x, 28, 2, fill="#d0d0d0"))
    return doc


def employee_mark():
    """A service bell: the household has staff."""
    doc = Doc(40, 40)
    doc.add(rect(4, 29, 32, 6, rx=3, fill="#b07a3a", stroke=INK, sw=2.4))
    doc.add(path("M7,29 C7,14 33,14 33,29 Z", fill=doc.lin(["#fff3a8", "#f0b429"]), stroke=INK, sw=2.4))
    doc.add(rect(17, 9, 6, 5, rx=2, fill="#f0b429", stroke=INK, sw=2))
    doc.add(path("M12,24 C13,19 16,17 19,17", stroke="#ffffff", sw=2.2, opacity=0.8))
    return doc


def happy_face(level):
    """0 (miserable, grey-blue) to 10 (overjoyed, golden with hearts)."""
    t = level / 10
    doc = Doc(40, 40)
    if t < 0.7:
        colour = _lerp_hex("#9fb4d6", "#ffe27a", t / 0.7)
    else:
        colour = _lerp_hex("#ffe27a", "#ffb020", (t - 0.7) / 0.3)
    doc.add(circle(20, 21.5, 17, fill=darker(colour, 0.3)))
    doc.add(circle(20, 20, 17, fill=doc.rad([lighter(colour, 0.5), colour], cx=0.4, cy=0.35), stroke=INK, sw=2.4))
    curve = (t - 0.5) * 2          # -1 frown .. +1 smile
    if level >= 9:
        for x in (13, 27):
            doc.add(path(f"M{x - 4},17 Q{x},12 {x + 4},17", stroke=INK, sw=2.4))
    else:
        for x in (14, 26):
            doc.add(ellipse(x, 16, 2.2, 2.8, fill=INK))
    if level <= 2:
        doc.add(path("M9,10 L16,13 M31,10 L24,13", stroke=INK, sw=1.8))
        doc.add(path("M30,19 C30,23 33,23 33,19 C33,17 31,15 31,15 C31,15 30,17 30,19 Z",
                     fill="#6ec6ff", stroke=INK, sw=1.2))
    mouth_y = 27
    bend = 7 * curve
    if level >= 7:
        doc.add(path(f"M12,{mouth_y - 2} Q20,{mouth_y + bend + 2} 28,{mouth_y - 2} Z",
                     fill="#d9534f", stroke=INK, sw=2.2))
    else:
        doc.add(path(f"M13,{mouth_y} Q20,{mouth_y + bend} 27,{mouth_y}", stroke=INK, sw=2.4))
    if level >= 5:
        for x in (10, 30):
            doc.add(ellipse(x, 22, 3.2, 2, fill="#ff7b7b", opacity=0.6))
    if level == 10:
        doc.add(path(heart_path(33, 6, 4.5), fill="#ff5d8f", stroke=INK, sw=1.4))
        doc.add(path(heart_path(6, 8, 3.5), fill="#ff5d8f", stroke=INK, sw=1.2))
    return doc


def _lerp_hex(a, b, t):
    from svg import mix
    return mix(a, b, max(0.0, min(1.0, t)))


# --- minigame sprites ------------------------------------------------------------

def ovum():
    """Big, soft and plainly the target: a peach cell with a shy face."""
    s = 144
    doc = Doc(s, s)
    c = s / 2
    doc.add(circle(c, c, 70, fill=doc.rad([("0.75", "#ffd6e4", 0.0), ("0.9", "#ffd6e4", 0.55),
                                            ("1", "#ffd6e4", 0.0)])))
    for i in range(14):
        a = math.radians(i * 360 / 14)
        doc.add(circle(c + 62 * math.cos(a), c + 62 * math.sin(a), 6, fill="#ffe9a8", opacity=0.85,
                       stroke="#f0b86a", sw=1.2))
    doc.add(circle(c, c, 54, fill=doc.rad(["#fff4f0", "#ffc3cf", "#ff9fb4"], cx=0.4, cy=0.35),
                   stroke=INK, sw=3.5))
    doc.add(circle(c - 18, c - 20, 12, fill="#ffffff", opacity=0.6))
    for x in (c - 16, c + 16):
        doc.add(ellipse(x, c + 2, 5, 6.5, fill=INK))
        doc.add(circle(x + 1.8, c - 1, 2, fill="#ffffff"))
    for x in (c - 28, c + 28):
        doc.add(ellipse(x, c + 14, 8, 4.5, fill="#ff6f8f", opacity=0.5))
    doc.add(path(f"M{c - 7},{c + 18} Q{c},{c + 25} {c + 7},{c + 18}", stroke=INK, sw=3))
    return doc


def acid_drop():
    doc = Doc(14, 18)
    doc.add(path("M7,1 C10,6 13,9 13,12 C13,15.5 10.3,17 7,17 C3.7,17 1,15.5 1,12 C1,9 4,6 7,1 Z",
                 fill=doc.lin(["#d8ff6a", "#5fcf2a"]), stroke=INK, sw=1.8))
    doc.add(ellipse(5, 11, 1.5, 2.5, fill="#ffffff", opacity=0.7))
    return doc


def love():
    s = 144
    doc = Doc(s, s)
    c = s / 2
    doc.add(circle(c, c, 68, fill=doc.rad([("0", "#ffe0ea", 0.9), ("1", "#ffe0ea", 0.0)])))
    doc.add(path(heart_path(c, c + 4, 44), fill=doc.rad(["#ff9ab6", "#ff4f7e"], cx=0.4, cy=0.35),
                 stroke=INK, sw=4))
    doc.add(path(f"M{c - 30},{c - 14} C{c - 26},{c - 28} {c - 12},{c - 30} {c - 6},{c - 22}",
                 stroke="#ffffff", sw=5, opacity=0.8))
    for x, y, r in ((22, 28, 9), (122, 34, 7), (118, 112, 8), (28, 110, 6)):
        doc.add(poly(star_points(x, y, r, r * 0.4, n=4, rot=0), fill="#fff3a0", stroke=INK, sw=1.5))
    return doc
