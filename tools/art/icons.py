"""Chunky icons in a 100 x 100 box, placed with svg.at(x, y, scale)."""

import math

from svg import (INK, circle, darker, ellipse, group, heart_path, lighter, line,
                 path, poly, rect, star_points)

SW = 4.5


def _g(doc, *items):
    return group(list(items))


def heart(doc, colour="#ff5d8f"):
    return _g(doc,
              path(heart_path(50, 54, 34), fill=doc.rad([lighter(colour, 0.45), colour], cx=0.4, cy=0.3),
                   stroke=INK, sw=SW),
              path("M28,40 C30,32 38,28 44,32", stroke="#ffffff", sw=5, opacity=0.8))


def broken_heart(doc):
    return _g(doc,
              path("M48,86 C20,68 10,50 18,34 C26,20 42,20 48,32 L40,46 L52,58 L44,72 Z",
                   fill="#ff6f8f", stroke=INK, sw=SW),
              path("M56,86 C84,68 94,50 86,34 C78,20 62,20 56,32 L50,44 L62,56 L54,72 Z",
                   fill="#e0476f", stroke=INK, sw=SW))


def ring(doc):
    return _g(doc,
              circle(50, 62, 26, stroke=INK, sw=14),
              circle(50, 62, 26, stroke=doc.lin(["#fff1a0", "#f0b429"]), sw=8),
              poly([(36, 30), (50, 14), (64, 30), (50, 42)], fill=doc.lin(["#e9fbff", "#8fd8ff"]),
                   stroke=INK, sw=SW),
              line(36, 30, 64, 30, sw=3),
              poly(star_points(78, 22, 8, 3, n=4, rot=0), fill="#ffffff", stroke=INK, sw=2))


def baby(doc):
    return _g(doc,
              path("M18,58 C18,30 82,30 82,58 L82,70 C82,82 18,82 18,70 Z", fill="#ffd1e0",
                   stroke=INK, sw=SW),
              circle(50, 56, 22, fill="#ffe4cf", stroke=INK, sw=SW),
              path("M30,46 C34,30 66,30 70,46 C60,40 40,40 30,46 Z", fill="#ffb3cc", stroke=INK, sw=3.5),
              ellipse(42, 56, 3, 3.6, fill=INK), ellipse(58, 56, 3, 3.6, fill=INK),
              ellipse(36, 64, 4, 2.5, fill="#ff8f8f", opacity=0.6),
              ellipse(64, 64, 4, 2.5, fill="#ff8f8f", opacity=0.6),
              circle(50, 68, 4, fill="#7fc4ff", stroke=INK, sw=2.5),
              path(heart_path(80, 22, 9), fill="#ff5d8f", stroke=INK, sw=2.5))


def shop_bag(doc):
    return _g(doc,
              path("M36,34 C36,14 64,14 64,34", stroke=INK, sw=SW + 1),
              path("M22,34 L78,34 L84,88 L16,88 Z", fill=doc.lin(["#ffc96b", "#ff9a3c"]), stroke=INK, sw=SW),
              path(heart_path(50, 60, 12), fill="#ff5d8f", stroke=INK, sw=3),
              circle(38, 42, 3, fill=INK), circle(62, 42, 3, fill=INK))


def bell(doc):
    return _g(doc,
              rect(14, 72, 72, 12, rx=6, fill="#b07a3a", stroke=INK, sw=SW),
              path("M20,72 C20,36 80,36 80,72 Z", fill=doc.lin(["#fff3a8", "#f0b429"]), stroke=INK, sw=SW),
              rect(42, 26, 16, 10, rx=4, fill="#f0b429", stroke=INK, sw=3.5),
              path("M32,62 C33,52 40,46 48,46", stroke="#ffffff", sw=5, opacity=0.8))


def diamond(doc):
    return _g(doc,
              poly([(26, 36), (40, 20), (60, 20), (74, 36), (50, 84)],
                   fill=doc.lin(["#eafcff", "#7fd3ff", "#4aa8e8"]), stroke=INK, sw=SW),
              path("M26,36 L74,36 M40,20 L46,36 L50,84 L54,36 L60,20", stroke=INK, sw=2.5),
              poly(star_points(80, 70, 9, 3.5, n=4, rot=0), fill="#fff3a0", stroke=INK, sw=2))


def gavel(doc):
    wood = doc.lin(["#e0a86a", "#9a5e2c"])
    head = group([rect(-28, -14, 56, 28, rx=9, fill=wood, stroke=INK, sw=SW),
                  rect(-33, -17, 10, 34, rx=4, fill="#f0b429", stroke=INK, sw=3.5),
                  rect(23, -17, 10, 34, rx=4, fill="#f0b429", stroke=INK, sw=3.5)],
                 transform="translate(44 36) rotate(-35)")
    return _g(doc,
              rect(8, 76, 56, 14, rx=5, fill="#a86b3a", stroke=INK, sw=SW),
              line(50, 44, 84, 84, stroke=INK, sw=14),
              line(50, 44, 84, 84, stroke="#c4884c", sw=7),
              head,
              path("M70,70 L80,62 M74,78 L88,76", stroke="#ffb020", sw=4))


def tree(doc):
    return _g(doc,
              path("M44,90 L46,60 L54,60 L56,90 Z", fill="#a8723e", stroke=INK, sw=SW),
              circle(50, 40, 26, fill=doc.rad(["#a6ec7a", "#4cb84a"], cx=0.4, cy=0.3), stroke=INK, sw=SW),
              circle(28, 56, 16, fill="#5cc35a", stroke=INK, sw=SW),
              circle(72, 56, 16, fill="#5cc35a", stroke=INK, sw=SW),
              circle(40, 34, 5, fill="#ff6f6f", stroke=INK, sw=2),
              circle(62, 42, 5, fill="#ff6f6f", stroke=INK, sw=2),
              circle(30, 58, 4.5, fill="#ffd23f", stroke=INK, sw=2))


def flag(doc):
    return _g(doc,
              line(26, 14, 26, 90, stroke=INK, sw=SW + 4),
              line(26, 14, 26, 90, stroke="#c9a06a", sw=SW),
              path("M28,16 C44,8 60,26 80,16 L80,52 C60,62 44,44 28,52 Z",
                   fill=doc.lin(["#ff8a80", "#ff5252"]), stroke=INK, sw=SW),
              poly(star_points(53, 34, 10, 4), fill="#fff3a0", stroke=INK, sw=2.5),
              ellipse(26, 90, 16, 5, fill="#7a5a3a", stroke=INK, sw=3))


def family(doc):
    return _g(doc,
              poly([(10, 48), (50, 14), (90, 48)], fill="#ff7a6b", stroke=INK, sw=SW),
              rect(18, 46, 64, 42, rx=4, fill="#fff3d6", stroke=INK, sw=SW),
              circle(36, 60, 8, fill="#ffdcc2", stroke=INK, sw=3),
              path("M24,88 C24,72 48,72 48,88", fill="#5aa9e6", stroke=INK, sw=3),
              circle(62, 58, 8, fill="#ffdcc2", stroke=INK, sw=3),
              path("M50,88 C50,70 74,70 74,88", fill="#ff8fb1", stroke=INK, sw=3),
              circle(50, 72, 5.5, fill="#ffdcc2", stroke=INK, sw=2.5))


def calendar(doc):
    return _g(doc,
              rect(16, 20, 68, 66, rx=10, fill="#ffffff", stroke=INK, sw=SW),
              path("M16,40 L16,30 C16,24 20,20 26,20 L74,20 C80,20 84,24 84,30 L84,40 Z",
                   fill="#ff6f6f", stroke=INK, sw=SW),
              line(34, 12, 34, 28, sw=SW + 1), line(66, 12, 66, 28, sw=SW + 1),
              path("M40,66 L48,74 L64,52", stroke="#33b35a", sw=7),
              path("M74,86 L84,76", stroke=INK, sw=3))


def door(doc):
    return _g(doc,
              rect(22, 14, 46, 76, rx=5, fill=doc.lin(["#d89a5a", "#9a5e2c"]), stroke=INK, sw=SW),
              rect(30, 22, 30, 26, rx=3, fill="#c4884c", stroke=INK, sw=2.5),
              circle(58, 56, 4, fill="#ffd23f", stroke=INK, sw=2.5),
              path("M62,52 L88,52 M78,42 L90,52 L78,62", stroke="#33b35a", sw=7))


def star(doc, colour="#ffd23f"):
    return path("M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in star_points(50, 52, 40, 18)) + " Z",
                fill=doc.rad([lighter(colour, 0.5), colour], cx=0.4, cy=0.35), stroke=INK, sw=SW)


def microphone(doc):
    return _g(doc,
              star(doc, "#ffe27a"),
              rect(42, 58, 16, 32, rx=6, fill="#5a5a6e", stroke=INK, sw=SW),
              circle(50, 44, 18, fill=doc.rad(["#ffffff", "#b8c2d6"], cx=0.4, cy=0.3), stroke=INK, sw=SW),
              path("M38,40 L62,40 M36,48 L64,48", stroke="#8a94aa", sw=2.5))


def halo(doc):
    return _g(doc,
              ellipse(50, 26, 30, 10, stroke="#f0b429", sw=8),
              ellipse(50, 26, 30, 10, stroke=INK, sw=2, opacity=0.6),
              path("M50,88 C34,80 24,64 28,46 C36,56 44,58 50,48 C56,58 64,56 72,46 C76,64 66,80 50,88 Z",
                   fill=doc.lin(["#ffe9f2", "#ffb3cc"]), stroke=INK, sw=SW),
              path("M50,88 C44,72 44,60 50,48 C56,60 56,72 50,88 Z", fill="#ff8fb1", stroke=INK, sw=3))


def swords(doc):
    blade = doc.lin(["#ffffff", "#b8c2d6"], 0, 0, 1, 0)
    one = group([path("M-5,-40 L0,-48 L5,-40 L5,18 L-5,18 Z", fill=blade, stroke=INK, sw=SW),
                 rect(-16, 18, 32, 8, rx=3, fill="#f0b429", stroke=INK, sw=SW),
                 rect(-4, 26, 8, 18, rx=3, fill="#8a5a34", stroke=INK, sw=3.5)])
    return _g(doc,
              group([one], transform="translate(50 50) rotate(40)"),
              group([one], transform="translate(50 50) rotate(-40)"),
              path("M30,56 C30,78 50,90 50,90 C50,90 70,78 70,56 L70,44 L50,38 L30,44 Z",
                   fill=doc.lin(["#8fd3ff", "#3a86d6"]), stroke=INK, sw=SW),
              poly(star_points(50, 62, 10, 4), fill="#fff3a0", stroke=INK, sw=2.5))


def ginseng(doc):
    root = doc.lin(["#fff2d6", "#e8c48a"])
    return _g(doc,
              path("M44,30 C36,14 24,10 18,16 C28,18 34,24 40,32 Z", fill="#5cc35a", stroke=INK, sw=3.5),
              path("M52,28 C56,10 70,4 80,10 C68,14 62,20 56,30 Z", fill="#4cb84a", stroke=INK, sw=3.5),
              path("M48,30 C60,30 64,44 60,56 C66,64 70,74 66,84 C62,76 58,70 54,68 C54,78 52,88 46,94 "
                   "C46,84 44,74 42,68 C38,72 32,76 26,78 C30,70 36,62 40,56 C36,44 38,30 48,30 Z",
                   fill=root, stroke=INK, sw=SW),
              path("M44,42 C48,44 52,44 56,42 M44,52 C48,54 52,54 56,52", stroke="#c9a06a", sw=2.5),
              circle(50, 24, 5, fill="#ff5252", stroke=INK, sw=2.5))


def rocket(doc):
    body = doc.lin(["#ffffff", "#dfe6f2"], 0, 0, 1, 0)
    return _g(doc,
              path("M42,78 C40,88 46,96 50,98 C54,96 60,88 58,78 Z", fill="#ffb020", stroke=INK, sw=3.5),
              path("M46,78 C46,86 50,90 50,92 C50,90 54,86 54,78 Z", fill="#fff3a0"),
              path("M36,58 L22,78 L38,76 Z", fill="#ff5252", stroke=INK, sw=SW),
              path("M64,58 L78,78 L62,76 Z", fill="#ff5252", stroke=INK, sw=SW),
              path("M50,6 C66,18 68,44 64,78 L36,78 C32,44 34,18 50,6 Z", fill=body, stroke=INK, sw=SW),
              path("M50,6 C58,12 62,20 63,28 L37,28 C38,20 42,12 50,6 Z", fill="#ff5252", stroke=INK, sw=3.5),
              circle(50, 46, 9, fill="#7fd0ff", stroke=INK, sw=SW),
              circle(47, 43, 3, fill="#ffffff"))


def ballot(doc):
    return _g(doc,
              path("M26,34 L40,10 L76,18 L64,44 Z", fill="#ffffff", stroke=INK, sw=SW),
              path("M44,24 L52,32 L64,18", stroke="#33b35a", sw=5),
              rect(14, 40, 72, 50, rx=6, fill=doc.lin(["#8fd3ff", "#3a86d6"]), stroke=INK, sw=SW),
              rect(30, 40, 40, 8, rx=3, fill="#1f4f86", stroke=INK, sw=3),
              poly(star_points(50, 68, 12, 5), fill="#fff3a0", stroke=INK, sw=3))


def crown(doc):
    return _g(doc,
              path("M16,76 L12,30 L32,50 L50,20 L68,50 L88,30 L84,76 Z",
                   fill=doc.lin(["#fff3a0", "#f0b429"]), stroke=INK, sw=SW),
              rect(16, 72, 68, 14, rx=4, fill="#e0a020", stroke=INK, sw=SW),
              circle(50, 58, 6, fill="#ff5252", stroke=INK, sw=2.5),
              circle(30, 62, 4.5, fill="#5fd0ff", stroke=INK, sw=2.5),
              circle(70, 62, 4.5, fill="#5fd0ff", stroke=INK, sw=2.5))


def pink_slip(doc):
    return _g(doc,
              rect(18, 14, 56, 72, rx=6, fill="#ffe0ea", stroke=INK, sw=SW),
              path("M28,30 L62,30 M28,42 L62,42 M28,54 L50,54", stroke="#d88aa0", sw=4),
              circle(68, 70, 18, fill="#ff5252", stroke=INK, sw=SW),
              path("M60,62 L76,78 M76,62 L60,78", stroke="#ffffff", sw=6))


def door_out(doc):
    return _g(doc,
              rect(14, 16, 40, 72, rx=4, fill="#fff3d6", stroke=INK, sw=SW),
              path("M14,16 L44,24 L44,94 L14,88 Z", fill=doc.lin(["#d89a5a", "#9a5e2c"]), stroke=INK, sw=SW),
              circle(38, 58, 3.5, fill="#ffd23f", stroke=INK, sw=2),
              path("M58,52 L88,52 M76,40 L90,52 L76,64", stroke="#ff7043", sw=7))


def potion(doc, colour="#ff5d8f"):
    return _g(doc,
              rect(40, 8, 20, 14, rx=4, fill="#c98a4a", stroke=INK, sw=SW),
              path("M42,22 L58,22 L58,36 C76,44 82,60 76,76 C70,92 30,92 24,76 C18,60 24,44 42,36 Z",
                   fill="#ffffff", fill_opacity=0.7, stroke=INK, sw=SW),
              path("M25,62 C40,56 60,68 75,62 C76,80 66,88 50,88 C34,88 24,80 25,62 Z",
                   fill=doc.lin([lighter(colour, 0.3), colour])),
              path("M42,22 L58,22 L58,36 C76,44 82,60 76,76 C70,92 30,92 24,76 C18,60 24,44 42,36 Z",
                   stroke=INK, sw=SW),
              circle(38, 50, 5, fill="#ffffff", opacity=0.8))


def pill(doc):
    return _g(doc,
              group([rect(-34, -14, 68, 28, rx=14, fill="#ffffff", stroke=INK, sw=SW),
                     path("M0,-14 L-20,-14 C-28,-14 -34,-7 -34,0 C-34,7 -28,14 -20,14 L0,14 Z",
                          fill="#ff6f6f", stroke=INK, sw=SW)],
                    transform="translate(50 50) rotate(-35)"),
              poly(star_points(80, 22, 8, 3, n=4, rot=0), fill="#fff3a0", stroke=INK, sw=2))


def book(doc, colour="#5aa9e6"):
    return _g(doc,
              path("M14,24 C30,18 42,20 50,28 C58,20 70,18 86,24 L86,82 C70,76 58,78 50,86 C42,78 30,76 14,82 Z",
                   fill="#ffffff", stroke=INK, sw=SW),
              path("M50,28 L50,86", stroke=INK, sw=3),
              path("M14,24 L14,82 C30,76 42,78 50,86 L50,90 C42,84 28,82 10,88 L10,28 Z",
                   fill=colour, stroke=INK, sw=3.5),
              path("M22,38 L42,40 M22,50 L42,52 M58,40 L78,38 M58,52 L78,50", stroke="#c8d0de", sw=3))


def coin(doc):
    return _g(doc,
              circle(50, 54, 34, fill="#c98a1a"),
              circle(50, 50, 34, fill=doc.rad(["#fff3a0", "#ffc93c"], cx=0.4, cy=0.3), stroke=INK, sw=SW),
              circle(50, 50, 24, stroke="#e0a020", sw=3),
              poly(star_points(50, 50, 13, 5.5), fill="#ffb020", stroke=INK, sw=2.5))


def dumbbell(doc):
    return _g(doc,
              rect(28, 44, 44, 12, rx=5, fill="#b8c2d6", stroke=INK, sw=SW),
              rect(12, 30, 18, 40, rx=6, fill="#5a5a6e", stroke=INK, sw=SW),
              rect(70, 30, 18, 40, rx=6, fill="#5a5a6e", stroke=INK, sw=SW))


def watch(doc):
    return _g(doc,
              rect(38, 8, 24, 84, rx=8, fill="#8a5a34", stroke=INK, sw=SW),
              circle(50, 50, 24, fill=doc.lin(["#fff3a0", "#f0b429"]), stroke=INK, sw=SW),
              circle(50, 50, 17, fill="#ffffff", stroke=INK, sw=2.5),
              path("M50,40 L50,50 L58,54", stroke=INK, sw=3.5))


def gift(doc):
    return _g(doc,
              rect(16, 42, 68, 46, rx=5, fill=doc.lin(["#8fe3b0", "#3fbf74"]), stroke=INK, sw=SW),
              rect(12, 30, 76, 16, rx=5, fill="#5fd08f", stroke=INK, sw=SW),
              rect(44, 30, 12, 58, fill="#ff5d8f", stroke=INK, sw=3.5),
              path("M50,30 C38,12 22,20 32,30 Z M50,30 C62,12 78,20 68,30 Z", fill="#ff5d8f", stroke=INK, sw=3.5))


def sparkle_group(points):
    return group([poly(star_points(x, y, r, r * 0.38, n=4, rot=0), fill="#fff3a0", stroke=INK, sw=1.8)
                  for x, y, r in points])


def sun(doc):
    rays = []
    for i in range(10):
        a = math.radians(i * 36)
        rays.append(line(50 + 30 * math.cos(a), 50 + 30 * math.sin(a),
                         50 + 44 * math.cos(a), 50 + 44 * math.sin(a), stroke="#ffb020", sw=6))
    return group(rays + [circle(50, 50, 24, fill=doc.rad(["#fff3a0", "#ffc93c"]), stroke=INK, sw=SW)])


def shade(colour):
    return darker(colour, 0.2)


def coffee(doc):
    return _g(doc,
              ellipse(50, 84, 36, 8, fill="#e8d3b5", stroke=INK, sw=SW),
              path("M22,40 L78,40 L72,78 C70,84 30,84 28,78 Z", fill="#ffffff", stroke=INK, sw=SW),
              path("M76,48 C92,48 92,68 72,68", stroke=INK, sw=SW),
              ellipse(50, 40, 28, 6, fill="#7a4a2a", stroke=INK, sw=3),
              path("M40,30 C34,22 46,18 40,10 M58,30 C52,22 64,18 58,10", stroke="#b88a52", sw=4))


def can(doc):
    return _g(doc,
              rect(30, 14, 40, 74, rx=8, fill=doc.lin(["#7fd3ff", "#2f86d6"], 0, 0, 1, 0), stroke=INK, sw=SW),
              ellipse(50, 16, 20, 5, fill="#d0d6e0", stroke=INK, sw=3),
              poly([(54, 30), (40, 54), (50, 54), (44, 76), (62, 46), (52, 46)], fill="#ffd23f", stroke=INK, sw=2.5))


def planner(doc):
    return _g(doc,
              rect(22, 14, 58, 76, rx=6, fill=doc.lin(["#ff9f8f", "#f0605a"]), stroke=INK, sw=SW),
              rect(30, 24, 42, 56, rx=3, fill="#ffffff", stroke=INK, sw=2.5),
              path("M36,36 L66,36 M36,48 L66,48 M36,60 L56,60", stroke="#c8d0de", sw=3.5),
              path("M38,66 L44,72 L56,58", stroke="#33b35a", sw=4),
              rect(18, 24, 10, 8, rx=3, fill="#ffd23f", stroke=INK, sw=2),
              rect(18, 46, 10, 8, rx=3, fill="#ffd23f", stroke=INK, sw=2),
              rect(18, 68, 10, 8, rx=3, fill="#ffd23f", stroke=INK, sw=2))


def ledger(doc):
    return _g(doc,
              book(doc, "#57bf7a"),
              circle(72, 74, 16, fill=doc.rad(["#fff3a0", "#ffc93c"]), stroke=INK, sw=3.5),
              path("M72,66 L72,82 M66,70 C66,66 78,66 78,70 C78,74 66,74 66,78 C66,82 78,82 78,78", stroke=INK, sw=2.2))


def chart(doc):
    return _g(doc,
              rect(14, 16, 72, 68, rx=8, fill="#ffffff", stroke=INK, sw=SW),
              path("M24,70 L40,56 L52,62 L74,32", stroke="#33b35a", sw=7),
              path("M62,30 L76,28 L74,42", stroke="#33b35a", sw=6),
              path("M24,76 L78,76", stroke="#c8d0de", sw=3))


def golf(doc):
    return _g(doc,
              path("M66,12 L70,80", stroke=INK, sw=SW + 3),
              path("M66,12 L70,80", stroke="#d0d6e0", sw=SW - 1),
              path("M70,80 L50,86 C46,87 44,82 48,80 L70,74 Z", fill="#8a94aa", stroke=INK, sw=3),
              ellipse(36, 86, 22, 6, fill="#5cc35a", stroke=INK, sw=3),
              circle(32, 72, 11, fill="#ffffff", stroke=INK, sw=3.5),
              circle(29, 69, 1.8, fill="#c8d0de"), circle(35, 72, 1.8, fill="#c8d0de"),
              path("M20,20 L20,58 M20,20 L40,28 L20,36", fill="#ff5252", stroke=INK, sw=3))


def land(doc):
    return _g(doc,
              path("M12,30 L38,20 L62,30 L88,20 L88,80 L62,90 L38,80 L12,90 Z", fill="#fff3d6", stroke=INK, sw=SW),
              path("M38,20 L38,80 M62,30 L62,90", stroke="#e0c89a", sw=3),
              path("M18,70 C30,58 44,64 56,54 C66,46 76,48 84,40", stroke="#7fb8ff", sw=4),
              path("M50,58 C50,44 70,44 70,58 C70,68 60,74 60,80 C60,74 50,68 50,58 Z", fill="#ff5252", stroke=INK, sw=3),
              circle(60, 57, 4, fill="#ffffff"))


def sparkle_potion(doc):
    return _g(doc, potion(doc, "#b596ff"), sparkle_group([(80, 20, 9), (20, 30, 7), (84, 60, 6)]))
