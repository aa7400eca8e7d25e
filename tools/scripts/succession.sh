#!/usr/bin/env bash
# Plays the succession road on a saved family with three grown sons (and one
# of 19): it is loaded and the family tree shows the grandfather.
# Shots go to shots/succession/<lang>-*.png.
#   tools/scripts/succession.sh [ko|en|ja] [extra launcher options, e.g. --window]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
LANG_CODE="${1:-en}"
shift || true
DATA="$(mktemp -d)"
trap 'rm -rf "$DATA"' EXIT
cp "$ROOT/tools/scripts/succession-save.json" "$DATA/save.json"
SCRIPT="$DATA/succession.txt"
sed "s|shots/succession/|shots/succession/$LANG_CODE-|" "$ROOT/tools/scripts/succession.txt" >"$SCRIPT"
"${BUILD_DIR:-$ROOT/build}/brenvale" --data-dir "$DATA" --lang "$LANG_CODE" --seed 11 --script "$SCRIPT" "$@"
