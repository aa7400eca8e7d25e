#!/usr/bin/env bash
# The conception road as a player walks it, in one language: a new game is
# made (tools/scripts/new-game.txt), the head is given a wife at home and some
# gold in the saved slot, and tools/scripts/conception.txt loads it and plays
# main screen -> Baby -> the wife -> tutorial -> a round that ends by itself ->
# main screen, then Baby -> Upgrade -> a purchase -> back to the main screen.
#   tools/scripts/conception.sh [ko|en|ja] [--window]
# Screenshots go to shots/conception-road/<lang>/. BUILD_DIR names another build tree.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="${BUILD_DIR:-$ROOT/build}"
LANG_CODE="${1:-en}"
MODE="${2:---offscreen}"
case "$LANG_CODE" in ko|en|ja) ;; *) echo "usage: $0 [ko|en|ja] [--window]" >&2; exit 2 ;; esac
case "$MODE" in --offscreen|--window) ;; *) echo "usage: $0 [ko|en|ja] [--window]" >&2; exit 2 ;; esac
[[ "$MODE" == --offscreen ]] && export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

OUT="$PWD/shots/conception-road/$LANG_CODE"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"

# A fresh game in the first slot (its own shots stay in the scratch folder).
(cd "$WORK" && "$BUILD/brenvale" --offscreen --data-dir "$WORK/data" --lang "$LANG_CODE" --seed 5 \
    --script "$ROOT/tools/scripts/new-game.txt" >/dev/null 2>&1)

# The head marries off screen: a wife at home, and gold for the upgrades.
python3 - "$WORK/data/save.json" "$LANG_CODE" <<'PY'
import json, sys
path, lang = sys.argv[1], sys.argv[2]
name = {"ko": "지수", "en": "Ann", "ja": "花子"}[lang]
records = json.load(open(path, encoding="utf-8"))
head = next(r for r in records if r["DATA_ID"] == "FAMILY")
wife = dict(head, TYPE=1, SEX=False, AGE=24, FIRST_NAME=name, JOB="JOB_NONE", DIFFICULT=0,
            PREGNANCY=0, TWIN_LEVEL=2, ADVANTAGE=4, HABIT=6, MARRIED=True, TOGETHER=True, FACE=1)
records.insert(records.index(head) + 1, wife)
next(r for r in records if r["DATA_ID"] == "PLAYER")["GOLD"] = 60000
json.dump(records, open(path, "w", encoding="utf-8"), ensure_ascii=False)
PY

cd "$WORK"
"$BUILD/brenvale" "$MODE" --data-dir "$WORK/data" --lang "$LANG_CODE" --seed 9 \
    --script "$ROOT/tools/scripts/conception.txt"
cp shots/conception-road/*.png "$OUT/"
echo "conception road ($LANG_CODE): shots in $OUT"
