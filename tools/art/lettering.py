"""Words drawn into pictures: one font per language, sized to fit a box.

We have no font metrics in the standard library, so widths are estimated
per character class; the estimates err on the wide side so text never
touches a frame.
"""

from xml.sax.saxutils import escape

from svg import INK, fmt

FONTS = {
    "korean": "NanumGothic",
    "english": "DejaVu Sans",
    "japanese": "VL Gothic",
}

LANGUAGES = ("korean", "english", "japanese")


# Advance widths of DejaVu Sans Bold in em; CJK and hangul glyphs are square.
LATIN_EM = dict(zip("abcdefghijklmnopqrstuvwxyz",
                    (.68, .72, .6, .72, .68, .44, .72, .72, .35, .35, .67, .35, 1.05, .72, .69, .72, .72,
                     .5, .6, .48, .72, .66, .93, .65, .66, .59)))
LATIN_EM.update(zip("ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                    (.78, .77, .74, .83, .69, .69, .83, .84, .38, .38, .78, .64, 1.0, .84, .85, .74, .85,
                     .77, .72, .69, .82, .78, 1.11, .78, .73, .73)))
LATIN_EM.update({" ": .35, "&": .88, ".": .38, ",": .38, "!": .44, "?": .58, "'": .33, "-": .42,
                 ":": .4, "~": .84, "·": .38, "…": 1.0, "(": .46, ")": .46, "/": .37})


def char_em(ch):
    if ord(ch) >= 0x2E80:
        return 1.0
    if ch.isdigit():
        return 0.7
    return LATIN_EM.get(ch, 0.72)


def text_width(text, size):
    return sum(char_em(c) for c in text) * size


def fit_size(text, max_width, size, min_size=10):
    """The largest size <= size at which the text fits max_width."""
    width = text_width(text, size)
    if width <= max_width:
        return size
    return max(min_size, size * max_width / width)


def text(x, y, content, lang, size, fill="#ffffff", stroke=INK, sw=None,
         anchor="middle", weight="bold", max_width=None, opacity=None, extra=""):
    """One line of lettering with a rounded outline painted under the fill."""
    if max_width:
        size = fit_size(content, max_width, size)
    if sw is None:
        sw = max(2.0, size * 0.16)
    stroke_part = ""
    if stroke:
        stroke_part = (f' stroke="{stroke}" stroke-width="{fmt(sw)}" paint-order="stroke"'
                       f' stroke-linejoin="round"')
    op = f' opacity="{fmt(opacity)}"' if opacity is not None else ""
    # y is the visual centre of the line: shift down by about a third of the size.
    baseline = y + size * 0.36
    return (f'<text x="{fmt(x)}" y="{fmt(baseline)}" font-family="{FONTS[lang]}" '
            f'font-weight="{weight}" font-size="{fmt(size)}" text-anchor="{anchor}" '
            f'fill="{fill}"{stroke_part}{op}{extra}>{escape(content)}</text>')


def lines(x, y, rows, lang, size, gap=1.3, **kw):
    """Several centred lines, y being the centre of the block."""
    out = []
    top = y - (len(rows) - 1) * size * gap / 2
    for i, row in enumerate(rows):
        out.append(text(x, top + i * size * gap, row, lang, size, **kw))
    return "".join(out)
