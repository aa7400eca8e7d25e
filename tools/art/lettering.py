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


def char_em(ch):
    code = ord(ch)
    if code >= 0x2E80:          # CJK, kana, hangul: square glyphs
        return 1.0
    if ch == " ":
        return 0.36
    if ch in "!.,:;'|il":
        return 0.38
    if ch in "…":
        return 1.0
    if ch.isupper() or ch in "MW&%@":
        return 0.78
    if ch.isdigit():
        return 0.7
    return 0.64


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
