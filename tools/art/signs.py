"""Signs and stamps with words: READY / GO, success and failure, verdicts."""

from lettering import fit_size, text
from svg import INK, Doc, darker, group, lighter, path, poly, rect, star_points

import scenery


def banner(lang, word, colour, w=460, h=180, hearts=False, tilt=0):
    """A puffy sign with a ribbon tail on each side."""
    doc = Doc(w, h)
    cx, cy = w / 2, h / 2
    bw, bh = w - 70, h - 50
    x0, y0 = cx - bw / 2, cy - bh / 2
    parts = []
    for side in (-1, 1):
        ex = cx + side * (bw / 2 + 26)
        parts.append(poly([(cx + side * (bw / 2 - 10), y0 + 22), (ex, y0 + 18), (ex - side * 16, cy + 8),
                           (ex, y0 + bh + 2), (cx + side * (bw / 2 - 10), y0 + bh - 4)],
                          fill=darker(colour, 0.25), stroke=INK, sw=3.5))
    parts.append(rect(x0, y0 + 8, bw, bh, rx=bh / 2.4, fill=darker(colour, 0.4), stroke=INK, sw=4))
    parts.append(rect(x0, y0, bw, bh, rx=bh / 2.4,
                      fill=doc.lin([lighter(colour, 0.55), colour, darker(colour, 0.08)]), stroke=INK, sw=4))
    parts.append(rect(x0 + 24, y0 + 8, bw - 48, bh * 0.3, rx=bh * 0.15,
                      fill=doc.lin([(0, "#ffffff", 0.7), (1, "#ffffff", 0.05)])))
    size = fit_size(word, bw - 50, bh * 0.56)
    parts.append(text(cx, cy, word, lang, size, fill="#ffffff", stroke=INK, sw=size * 0.2))
    if hearts:
        parts.append(scenery.hearts([(x0 + 6, y0 + 4, 14), (x0 + bw - 4, y0 + bh - 2, 12)]))
        parts.append(scenery.sparkles([(x0 + bw - 16, y0 + 2, 12), (x0 + 14, y0 + bh, 10)]))
    doc.add(group(parts, transform=f"rotate({tilt} {cx} {cy})" if tilt else None))
    return doc


def stamp(lang, word, colour, w=440, h=220, good=True):
    """A rubber stamp: double ring, slightly tilted, bold word."""
    doc = Doc(w, h)
    cx, cy = w / 2, h / 2
    rw, rh = w - 40, h - 40
    parts = [rect(cx - rw / 2, cy - rh / 2, rw, rh, rx=rh / 2, fill="#ffffff", fill_opacity=0.92,
                  stroke=colour, sw=10),
             rect(cx - rw / 2 + 14, cy - rh / 2 + 14, rw - 28, rh - 28, rx=rh / 2 - 14, stroke=colour, sw=4)]
    size = fit_size(word, rw - 130, rh * 0.5)      # clear of the marks at both ends
    parts.append(text(cx, cy, word, lang, size, fill=colour, stroke="#ffffff", sw=size * 0.12))
    if good:
        for sx in (cx - rw / 2 + 36, cx + rw / 2 - 36):
            parts.append(poly(star_points(sx, cy, 16, 7), fill="#ffd23f", stroke=INK, sw=2.5))
    else:
        for sx in (cx - rw / 2 + 36, cx + rw / 2 - 36):
            parts.append(path(f"M{sx - 9},{cy - 9} L{sx + 9},{cy + 9} M{sx + 9},{cy - 9} L{sx - 9},{cy + 9}",
                              stroke=colour, sw=6))
    doc.add(group(parts, transform=f"rotate({-8 if good else 6} {cx} {cy})"))
    return doc


def ready(lang, word):
    return banner(lang, word, "#ffb347")


def start(lang, word):
    return banner(lang, word, "#ff6f91", hearts=True, tilt=-4)


def pregnancy_success(lang, word):
    return banner(lang, word, "#ff7fb0", w=520, h=200, hearts=True)


def pregnancy_failed(lang, word):
    return banner(lang, word, "#8fa3c8", w=520, h=200)


def success(lang, word):
    return stamp(lang, word, "#f06292", good=True)


def failed(lang, word):
    return stamp(lang, word, "#5c6bc0", good=False)


def trial_win(lang, word):
    return stamp(lang, word, "#e0a020", good=True)


def trial_lose(lang, word):
    return stamp(lang, word, "#7a6a8a", good=False)
