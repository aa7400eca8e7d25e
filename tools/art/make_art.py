#!/usr/bin/env python3
"""Draws every picture of the game into an asset tree.

    make_art.py --out BUILD/assets --data assets/common/data
        renders all pictures (the fixed ones and one per image file named
        in the data tables) as PNG with rsvg-convert;
    make_art.py --write-tables assets
        writes common/data/resource.json and <language>/data/local_resource.json;
    make_art.py --check-tables assets
        exits 1 when those tables differ from what --write-tables would write.

Pictures whose SVG did not change since the last run are not drawn again.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True     # builds must not litter the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import catalogue  # noqa: E402
import registry  # noqa: E402
from lettering import LANGUAGES  # noqa: E402

CACHE_NAME = ".art-cache.json"


def table_text(rows):
    lines = [json.dumps({"ID": key, "PATH": p}, ensure_ascii=False) for key, p in rows]
    return "[\n" + ",\n".join(lines) + "\n]\n"


def wanted_tables():
    out = {os.path.join("common", "data", "resource.json"): table_text(registry.common_rows())}
    for lang in LANGUAGES:
        out[os.path.join(lang, "data", "local_resource.json")] = table_text(registry.local_rows(lang))
    return out


def write_tables(root):
    for rel, content in wanted_tables().items():
        target = os.path.join(root, rel)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8") as f:
            f.write(content)
        print(f"wrote {target}")


def check_tables(root):
    stale = []
    for rel, content in wanted_tables().items():
        try:
            with open(os.path.join(root, rel), encoding="utf-8") as f:
                if f.read() == content:
                    continue
        except OSError:
            pass
        stale.append(rel)
    for rel in stale:
        print(f"{rel} is out of date: run tools/art/make_art.py --write-tables assets", file=sys.stderr)
    return 1 if stale else 0


def all_pictures(data_dir):
    out = dict(catalogue.table_pictures(data_dir)) if data_dir else {}
    out.update(registry.pictures())     # a fixed picture wins over a table's name clash
    return out


def render(out_dir, data_dir, jobs, only=None):
    rsvg = shutil.which("rsvg-convert")
    if not rsvg:
        print("error: rsvg-convert not found (Debian package librsvg2-bin)", file=sys.stderr)
        return 1
    cache_path = os.path.join(out_dir, CACHE_NAME)
    try:
        with open(cache_path, encoding="utf-8") as f:
            cache = json.load(f)
    except (OSError, ValueError):
        cache = {}

    todo = []
    pictures = all_pictures(data_dir)
    for rel, draw in sorted(pictures.items()):
        if only and only not in rel:
            continue
        svg = draw().svg()
        digest = hashlib.sha1(svg.encode()).hexdigest()
        target = os.path.join(out_dir, rel)
        if cache.get(rel) == digest and os.path.exists(target):
            continue
        todo.append((rel, svg, digest, target))

    failures = []
    with tempfile.TemporaryDirectory(prefix="brenvale-art-") as tmp:
        def one(item):
            rel, svg, digest, target = item
            src = os.path.join(tmp, hashlib.sha1(rel.encode()).hexdigest() + ".svg")
            with open(src, "w", encoding="utf-8") as f:
                f.write(svg)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            done = subprocess.run([rsvg, "-f", "png", "-o", target, src], capture_output=True, text=True)
            return rel, digest, done.returncode, done.stderr.strip()

        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            for rel, digest, code, err in pool.map(one, todo):
                if code == 0:
                    cache[rel] = digest
                else:
                    failures.append(f"{rel}: {err}")

    with open(cache_path, "w", encoding="utf-8") as f:
        json.dump(cache, f, indent=0, sort_keys=True)
    for failure in failures:
        print(f"error: could not draw {failure}", file=sys.stderr)
    print(f"art: {len(pictures)} pictures, {len(todo)} drawn")
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", help="asset tree to draw into")
    parser.add_argument("--data", help="folder of the data tables (job.json, spot.json, ...)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--only", help="draw only the paths containing this text")
    parser.add_argument("--write-tables", metavar="ASSETS")
    parser.add_argument("--check-tables", metavar="ASSETS")
    args = parser.parse_args()
    if args.write_tables:
        write_tables(args.write_tables)
        return 0
    if args.check_tables:
        return check_tables(args.check_tables)
    if not args.out:
        parser.error("--out, --write-tables or --check-tables is needed")
    return render(args.out, args.data, max(1, args.jobs), args.only)


if __name__ == "__main__":
    sys.exit(main())
