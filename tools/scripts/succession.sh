#!/usr/bin/env bash
# Plays the succession road on a saved family with three grown sons (and one
# of 19): the family tree shows the grandfather, the father hands the family
# to his eldest from the court, the two rivals are tried one by one, and the
# tree then shows both former heads. Shots go to shots/succession/<lang>-*.png.
#   tools/scripts/succession.sh [ko|en|ja] [extra launcher options, e.g. --window]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
LANG_CODE="${1:-en}"
shift || true
DATA="$(mktemp -d)"
trap 'rm -rf "$DATA"' EXIT
# The family is named as a player of the language would find it.
case "$LANG_CODE" in
  ko) NAMES='s/"Hale"/"한"/g; s/"Reed"/"이"/g; s/"Walter"/"영수"/g; s/"Maria"/"미영"/g; s/"Owen"/"민준"/g;
             s/"Felix"/"서준"/g; s/"Jonah"/"도윤"/g; s/"Iris"/"서연"/g; s/"Leo"/"하준"/g; s/"Edmund"/"철수"/g' ;;
  ja) NAMES='s/"Hale"/"高橋"/g; s/"Reed"/"佐藤"/g; s/"Walter"/"健一"/g; s/"Maria"/"美咲"/g; s/"Owen"/"大輝"/g;
             s/"Felix"/"翔太"/g; s/"Jonah"/"蓮"/g; s/"Iris"/"陽菜"/g; s/"Leo"/"悠真"/g; s/"Edmund"/"正雄"/g' ;;
  *) NAMES='' ;;
esac
sed "$NAMES" "$ROOT/tools/scripts/succession-save.json" >"$DATA/save.json"
SCRIPT="$DATA/succession.txt"
sed "s|shots/succession/|shots/succession/$LANG_CODE-|" "$ROOT/tools/scripts/succession.txt" >"$SCRIPT"
"${BUILD_DIR:-$ROOT/build}/brenvale" --data-dir "$DATA" --lang "$LANG_CODE" --seed 11 --script "$SCRIPT" "$@"
