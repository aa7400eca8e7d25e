#!/usr/bin/env python3
"""Builds the three localised text tables from the fragments in tools/texts/.

Every fragment is a JSON array of rows {"ID", "ko", "en", "ja"} (an optional
"note" says how a screen uses the text; it is not copied). The fragments are
merged in file-name order and written to

    assets/korean/data/system.json
    assets/english/data/system.json
    assets/japanese/data/system.json

as arrays of {"ID", "KOR"} rows (the text column is called "KOR" in every
language), one row per line, UTF-8, in the same order in all three files.

    python3 tools/gen_texts.py           write the tables
    python3 tools/gen_texts.py --check   exit 1 when the tables on disk are stale

An ID defined twice, an empty or missing text, a stray key or a broken
fragment stops the run with a message naming the place; nothing is written
then, so a half-merged table never lands on disk.
"""

import argparse
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FRAGMENTS = ROOT / "tools" / "texts"
LANGUAGES = (  # fragment key, output folder
    ("ko", "korean"),
    ("en", "english"),
    ("ja", "japanese"),
)
ALLOWED_KEYS = {"ID", "note"} | {key for key, _ in LANGUAGES}


class FragmentError(Exception):
    pass


def read_fragment(path):
    try:
        rows = json.loads(path.read_text(encoding="utf-8"))
    except UnicodeDecodeError as err:
        raise FragmentError(f"{path.name}: not UTF-8 ({err})")
    except json.JSONDecodeError as err:
        raise FragmentError(f"{path.name}:{err.lineno}:{err.colno}: {err.msg}")
    if not isinstance(rows, list):
        raise FragmentError(f"{path.name}: the fragment must be a JSON array of rows")
    return rows


def check_row(row, place):
    if not isinstance(row, dict):
        raise FragmentError(f"{place}: a row must be an object")
    text_id = row.get("ID")
    if not isinstance(text_id, str) or not text_id.strip():
        raise FragmentError(f"{place}: missing or empty \"ID\"")
    if text_id != text_id.strip():
        raise FragmentError(f"{place}: ID {text_id!r} has surrounding spaces")
    stray = sorted(set(row) - ALLOWED_KEYS)
    if stray:
        raise FragmentError(f"{place} ({text_id}): unknown keys {', '.join(stray)}")
    for key, _ in LANGUAGES:
        text = row.get(key)
        if not isinstance(text, str):
            raise FragmentError(f"{place} ({text_id}): \"{key}\" is missing or not a text")
        if not text.strip():
            raise FragmentError(f"{place} ({text_id}): \"{key}\" is empty")
    return text_id


def merge(fragment_dir):
    """Returns the merged rows in table order, or raises FragmentError."""
    paths = sorted(fragment_dir.glob("*.json"), key=lambda p: p.name)
    if not paths:
        raise FragmentError(f"no fragments in {fragment_dir}")
    seen = {}  # ID -> place of its first definition
    merged = []
    for path in paths:
        for index, row in enumerate(read_fragment(path)):
            place = f"{path.name} row {index + 1}"
            text_id = check_row(row, place)
            if text_id in seen:
                raise FragmentError(f"ID {text_id} is defined twice: {seen[text_id]} and {place}")
            seen[text_id] = place
            merged.append(row)
    return merged


def render(rows, key):
    lines = [json.dumps({"ID": row["ID"], "KOR": row[key]}, ensure_ascii=False) for row in rows]
    return "[\n" + ",\n".join(lines) + "\n]\n"


def output_path(folder):
    return ROOT / "assets" / folder / "data" / "system.json"


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true",
                        help="do not write; exit 1 when a table differs from the fragments")
    args = parser.parse_args(argv)

    try:
        rows = merge(FRAGMENTS)
    except FragmentError as err:
        print(f"gen_texts: {err}", file=sys.stderr)
        return 2

    stale = []
    for key, folder in LANGUAGES:
        path = output_path(folder)
        wanted = render(rows, key)
        current = path.read_text(encoding="utf-8") if path.exists() else None
        if current == wanted:
            continue
        if args.check:
            stale.append(str(path.relative_to(ROOT)))
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(wanted, encoding="utf-8")
        print(f"gen_texts: wrote {path.relative_to(ROOT)} ({len(rows)} texts)")

    if stale:
        print("gen_texts: out of date, run python3 tools/gen_texts.py: " + ", ".join(stale),
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
