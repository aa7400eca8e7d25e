"""Logo, title screen, credits, tutorial and the twelve main-screen buttons."""

import icons
import people
import scenery
import ui
from lettering import fit_size, lines, text, text_width
from svg import INK, Doc, at, circle, group, heart_path, line, path, rect
from words import BUTTONS, STAFF, TITLE, TUTORIAL


def logo():
    w, h = 640, 960
    doc = Doc(w, h)
    doc.add(rect(0, 0, w, h, fill=doc.rad(["#fff8ec", "#ffe2b8"], cy=0.45, r=0.8)))
    doc.add(scenery.rays(doc, 320, 420, 700, 20, "#ffffff", 0.35))
    doc.add(circle(320, 420, 120, fill=doc.rad(["#ffcf6b", "#ff8f4a"], cx=0.4, cy=0.35), stroke=INK, sw=6))
    doc.add(circle(320, 420, 62, fill="#fff6e6", stroke=INK, sw=6))
    doc.add(path("M350,460 L392,510", stroke=INK, sw=26))
    doc.add(path("M350,460 L392,510", stroke="#fff6e6", sw=14))
    doc.add(path(heart_path(320, 424, 26), fill="#ff5d8f", stroke=INK, sw=4))
    doc.add(text(320, 612, "QUORVIK", "english", 78, fill="#ff8f4a", stroke=INK, sw=12))
    doc.add(text(320, 676, "G A M E S", "english", 30, fill=INK, stroke=None))
    return doc


def app_icon():
    """The launcher icon of the phone app: the family's cottage under a heart."""
    w = h = 192
    doc = Doc(w, h)
    doc.add(rect(4, 4, w - 8, h - 8, rx=40, fill=doc.lin(["#69c3ff", "#fff1d0"]), stroke=INK, sw=6))
    doc.add(scenery.hill(doc, w, 150, 8, "#9be38a", phase=0.6, waves=1.2, h=184))
    doc.add(scenery.house(doc, 96, 156, 112, 68, wall="#fff3d6", roof="#ff7a6b"))
    doc.add(path(heart_path(96, 36, 22), fill="#ff5d8f", stroke=INK, sw=4))
    return doc


def title_background():
    w, h = 640, 960
    doc = Doc(w, h)
    doc.add(scenery.sky(doc, w, h, "#69c3ff", "#fff1d0"))
    doc.add(scenery.sun_glow(doc, 520, 300, 46))
    doc.add(scenery.cloud(120, 330, 1.1), scenery.cloud(430, 420, 0.8), scenery.cloud(260, 250, 0.6, 0.8))
    doc.add(scenery.hill(doc, w, 560, 40, "#9be38a", phase=0.6, waves=2.4))
    doc.add(scenery.pine(doc, 70, 560, 1.1), scenery.pine(doc, 580, 548, 1.2), scenery.pine(doc, 610, 570, 0.9))
    doc.add(scenery.house(doc, 320, 610, 220, 120, wall="#fff3d6", roof="#ff7a6b"))
    doc.add(scenery.house(doc, 150, 640, 110, 66, wall="#e8f6ff", roof="#7fb8ff"))
    doc.add(scenery.house(doc, 490, 650, 120, 72, wall="#fff0f4", roof="#b596ff"))
    doc.add(scenery.hill(doc, w, 700, 30, "#6fd06a", phase=2.0, waves=1.6))
    doc.add(scenery.round_tree(doc, 40, 730, 1.2), scenery.round_tree(doc, 600, 720, 1.0, "#4fb85a"))
    doc.add(path("M260,960 C280,860 300,780 320,705 C340,780 360,860 380,960 Z", fill="#f3d9a4",
                 stroke=INK, sw=3))
    doc.add(scenery.flowers(20, 240, 800, 14, seed=2), scenery.flowers(400, 620, 820, 14, seed=4))
    doc.add(scenery.flowers(30, 220, 900, 10, seed=6), scenery.flowers(420, 610, 910, 10, seed=8))
    return doc


def title(lang):
    w, h = 600, 170
    doc = Doc(w, h)
    name, sub = TITLE[lang]
    size = fit_size(name, 520, 92)
    fill = doc.lin(["#fff6b0", "#ffcf4a", "#ff9f43"])
    doc.add(text(w / 2, 70, name, lang, size, fill=INK, stroke=INK, sw=size * 0.34, opacity=0.35,
                 extra=' transform="translate(0 6)"'))
    doc.add(text(w / 2, 70, name, lang, size, fill=fill, stroke=INK, sw=size * 0.22))
    tw = min(440, text_width(sub, 30) + 70)
    doc.add(rect(w / 2 - tw / 2, 124, tw, 40, rx=20, fill="#ff6f91", stroke=INK, sw=3.5))
    doc.add(text(w / 2, 144, sub, lang, 26, fill="#ffffff", stroke=None, max_width=tw - 40))
    doc.add(path(heart_path(w / 2 - tw / 2 - 8, 140, 12), fill="#ff5d8f", stroke=INK, sw=2.5))
    doc.add(path(heart_path(w / 2 + tw / 2 + 8, 140, 12), fill="#ff5d8f", stroke=INK, sw=2.5))
    return doc


def credits(lang):
    w, h = 600, 740
    words = STAFF[lang]
    doc = Doc(w, h)
    doc.add(rect(6, 12, w - 12, h - 18, rx=36, fill="#d89b4d"))
    doc.add(rect(6, 6, w - 12, h - 18, rx=36, fill=doc.lin(["#fffdf6", "#ffeccc"]), stroke=INK, sw=4))
    doc.add(rect(22, 22, w - 44, h - 50, rx=26, stroke="#f4c27a", sw=2.5, stroke_dasharray="10 6"))
    doc.add(text(w / 2, 78, words["title"], lang, 46, fill="#ff8f4a", max_width=460))
    doc.add(text(w / 2, 132, "Brenvale", "english", 26, fill=INK, stroke=None))
    y = 190
    for role, who in words["rows"]:
        doc.add(text(w / 2, y, role, lang, 24, fill="#a0603a", stroke=None, max_width=500))
        doc.add(text(w / 2, y + 36, who, lang if not who.startswith("한") else "korean", 30,
                     fill=INK, stroke=None, max_width=520))
        y += 86
    faces = [people.MEN[0], people.WOMEN[0], people.ROLES["son"], people.ROLES["daughter"]]
    for i, p in enumerate(faces):
        face = people.draw_face(p, 60)
        doc.defs.extend(face.defs)
        doc.add(group(face.body, transform=at(150 + i * 100 - 30, 626 - 30)))
    doc.add(text(w / 2, 686, words["thanks"], lang, 26, fill="#ff6f91", stroke="#ffffff", max_width=520))
    return doc


def tutorial(lang):
    w, h = 600, 800
    words = TUTORIAL[lang]
    doc = Doc(w, h)
    doc.add(rect(6, 12, w - 12, h - 18, rx=34, fill="#3a3a7a"))
    doc.add(rect(6, 6, w - 12, h - 18, rx=34, fill=doc.lin(["#fffaf0", "#ffe9c4"]), stroke=INK, sw=4))
    doc.add(text(w / 2, 56, words["title"], lang, 44, fill="#ff6f91", max_width=520))
    # a small playfield: the eggs float at the top, shots fly up from the band
    px, py, pw, ph = 40, 100, 520, 420
    doc.add(rect(px, py, pw, ph, rx=20, fill=doc.lin(["#2b2b5a", "#161630"]), stroke=INK, sw=4))
    doc.add(group([scenery.stars_field(pw, ph, 40, seed=9)], transform=f"translate({px} {py})"))
    band = py + ph - 90
    doc.add(line(px + 6, band, px + pw - 6, band, stroke="#4b4bd1", sw=5))
    egg = ui.ovum()
    doc.defs.extend(egg.defs)
    for ex, ey in ((170, 190), (430, 210)):
        doc.add(group(egg.body, transform=f"translate({ex - 43} {ey - 43}) scale(0.6)"))
    shot = ui.sperm_mark()
    doc.defs.extend(shot.defs)
    for sx, sy in ((160, 300), (180, 360), (420, 330), (300, 380)):
        doc.add(group(shot.body, transform=f"translate({sx - 15} {sy - 27}) scale(1.5)"))
    drop = ui.acid_drop()
    doc.defs.extend(drop.defs)
    doc.add(group(drop.body, transform="translate(418 260) scale(1.6)"))
    doc.add(group(drop.body, transform="translate(380 286) scale(1.6)"))
    # the finger touching the band below the line
    finger = group([path("M300,560 C296,520 300,484 312,470 C320,462 330,468 330,480 L330,500 "
                         "C338,494 348,498 348,508 C356,504 364,510 362,520 C370,520 374,530 372,540 "
                         "L366,580 L306,584 Z", fill="#ffe4cf", stroke=INK, sw=4),
                    circle(318, 468, 20, stroke="#ffd23f", sw=4, opacity=0.9),
                    circle(318, 468, 32, stroke="#ffd23f", sw=3, opacity=0.5)], transform="translate(0 -6)")
    doc.add(group([finger], clip_path=doc.clip(rect(px, py, pw, ph, rx=20))))
    doc.add(rect(px + 14, py + 14, 130, 34, rx=10, fill="#000000", opacity=0.35))
    doc.add(text(px + 79, py + 31, "30.0", "english", 24, fill="#ffffff", stroke=None))
    y = 578
    for i, step in enumerate(words["steps"]):
        doc.add(circle(58, y + i * 44, 15, fill="#ffb347", stroke=INK, sw=3))
        doc.add(text(58, y + i * 44, str(i + 1), "english", 18, fill="#ffffff", stroke=None))
        doc.add(text(84, y + i * 44, step, lang, 22, fill=INK, stroke=None, anchor="start", max_width=490))
    doc.add(text(w / 2, 764, words["next"], lang, 26, fill="#ff6f91", stroke="#ffffff", max_width=500))
    return doc


# --- the main screen's twelve buttons ---------------------------------------------

BUTTON_LOOK = {
    "hunting": ("#ffb3c8", icons.heart),
    "propose": ("#ffc9e0", icons.ring),
    "sex": ("#ffd1dc", icons.baby),
    "merchant": ("#ffe08a", icons.shop_bag),
    "hire": ("#ffe9a8", icons.bell),
    "waste": ("#c8ecff", icons.diamond),
    "judge": ("#e8d3b5", icons.gavel),
    "family_tree": ("#c9f2c0", icons.tree),
    "project": ("#ffd0c2", icons.flag),
    "family": ("#d9e8ff", icons.family),
    "end": ("#d8f5e0", icons.calendar),
    "system": ("#e4dcff", icons.door),
}


def main_button(lang, name):
    w, h = 200, 96
    colour, icon = BUTTON_LOOK[name]
    doc = Doc(w, h)
    doc.add(*ui.button_face(doc, 3, 3, w - 6, h - 8, colour, radius=26))
    doc.add(circle(46, 44, 31, fill="#ffffff", opacity=0.6))
    doc.add(group([icon(doc)], transform=at(46 - 29, 44 - 29, 0.58)))
    word = BUTTONS[name][lang]
    area = w - 108        # the words' outline takes a few pixels on each side
    size = fit_size(word, area, 28, min_size=15)       # capped, so the twelve look alike
    if size < 22 and " " in word and lang == "english":   # Korean and Japanese stay on one line
        first, second = word.split(" ", 1)
        size = min(fit_size(first, area, 24), fit_size(second, area, 24))
        doc.add(lines(140, 43, [first, second], lang, size, gap=1.15, fill=INK, stroke="#ffffff",
                      sw=size * 0.22))
    else:
        doc.add(text(140, 43, word, lang, size, fill=INK, stroke="#ffffff", sw=size * 0.22))
    return doc
