#!/usr/bin/env python3
"""Lays every PNG of an asset tree side by side, to look at the art as a whole.

    contact_sheet.py BUILD/assets OUT_PREFIX [--filter TEXT] [--cell 180] [--per-sheet 60]

writes OUT_PREFIX-1.png, OUT_PREFIX-2.png, ... Each picture is scaled to fit
its cell (never enlarged) on a checkerboard, so transparent parts show.
"""

import argparse
import base64
import os
import struct
import subprocess
import sys
from xml.sax.saxutils import escape


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    return struct.unpack(">II", data[16:24])


def sheet(entries, cell, columns):
    label_h = 26
    rows = (len(entries) + columns - 1) // columns
    w, h = columns * cell, rows * (cell + label_h)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">',
           '<defs><pattern id="chk" width="16" height="16" patternUnits="userSpaceOnUse">'
           '<rect width="16" height="16" fill="#f4f4f4"/><rect width="8" height="8" fill="#dcdcdc"/>'
           '<rect x="8" y="8" width="8" height="8" fill="#dcdcdc"/></pattern></defs>',
           f'<rect width="{w}" height="{h}" fill="#ffffff"/>']
    for i, (rel, data) in enumerate(entries):
        x = (i % columns) * cell
        y = (i // columns) * (cell + label_h)
        iw, ih = png_size(data)
        scale = min(1.0, (cell - 12) / iw, (cell - 12) / ih)
        dw, dh = iw * scale, ih * scale
        out.append(f'<rect x="{x + 4}" y="{y + 4}" width="{cell - 8}" height="{cell - 8}" fill="url(#chk)"/>')
        b64 = base64.b64encode(data).decode()
        out.append(f'<image x="{x + (cell - dw) / 2:.1f}" y="{y + (cell - dh) / 2:.1f}" width="{dw:.1f}" '
                   f'height="{dh:.1f}" href="data:image/png;base64,{b64}"/>')
        name = os.path.basename(rel)
        folder = os.path.dirname(rel).replace("common/images", "").strip("/")
        caption = f"{folder}/{name}" if folder else name
        size = max(8, min(11, (cell - 8) / max(1, len(caption) + 8) * 1.7))
        out.append(f'<text x="{x + cell / 2}" y="{y + cell + 16}" font-family="DejaVu Sans" font-size="{size:.1f}" '
                   f'text-anchor="middle" fill="#333">{escape(caption)} {iw}x{ih}</text>')
    out.append("</svg>")
    return "".join(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("assets")
    parser.add_argument("out_prefix")
    parser.add_argument("--filter", default="")
    parser.add_argument("--cell", type=int, default=180)
    parser.add_argument("--columns", type=int, default=8)
    parser.add_argument("--per-sheet", type=int, default=48)
    args = parser.parse_args()

    found = []
    for base, _, files in os.walk(args.assets):
        for name in files:
            if name.endswith(".png"):
                full = os.path.join(base, name)
                rel = os.path.relpath(full, args.assets)
                if args.filter in rel:
                    found.append(rel)
    found.sort()
    if not found:
        print("no pictures found", file=sys.stderr)
        return 1
    for n, start in enumerate(range(0, len(found), args.per_sheet), 1):
        chunk = found[start:start + args.per_sheet]
        entries = []
        for rel in chunk:
            with open(os.path.join(args.assets, rel), "rb") as f:
                entries.append((rel, f.read()))
        svg_path = f"{args.out_prefix}-{n}.svg"
        with open(svg_path, "w", encoding="utf-8") as f:
            f.write(sheet(entries, args.cell, args.columns))
        subprocess.run(["rsvg-convert", "-o", f"{args.out_prefix}-{n}.png", svg_path], check=True)
        os.remove(svg_path)
        print(f"{args.out_prefix}-{n}.png: {len(chunk)} pictures")
    return 0


if __name__ == "__main__":
    sys.exit(main())
