#!/usr/bin/env bash
# The family tree, the chronicle, the recap and the hall of past families on
# two saved families (tools/scripts/dynasty-saves.py). Shots go to
# shots/dynasty/<lang>-*.png and the exported tree picture to
# shots/dynasty/<lang>-family-tree.png.
#   tools/scripts/dynasty.sh [ko|en|ja] [extra launcher options, e.g. --window]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
LANG_CODE="${1:-en}"
shift || true
DATA="$(mktemp -d)"
trap 'rm -rf "$DATA"' EXIT
python3 "$ROOT/tools/scripts/dynasty-saves.py" "$LANG_CODE" "$DATA"
SCRIPT="$DATA/dynasty.txt"
sed "s|shots/dynasty/|shots/dynasty/$LANG_CODE-|" "$ROOT/tools/scripts/dynasty.txt" >"$SCRIPT"
"${BUILD_DIR:-$ROOT/build}/brenvale" --data-dir "$DATA" --lang "$LANG_CODE" --seed 11 --script "$SCRIPT" "$@"
mkdir -p shots/dynasty
for picture in "$DATA"/exports/family-tree-*.png; do
  [ -e "$picture" ] && cp "$picture" "shots/dynasty/$LANG_CODE-family-tree.png"
done
true
