#!/usr/bin/env bash
# A new head's courtship, as a player would: load a saved game with a head of
# 30 and nobody else, meet a woman, propose (refused, then accepted on RETRY),
# marry her and find her in the partner list. Writes shots/courtship/<lang>/*.png
# and checks that the saved family holds the wife.
#   tools/scripts/courtship.sh [ko|en|ja ...]   (default: all three)
# Extra launcher options come from BRENVALE_ARGS (e.g. "--window" under Xvfb).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
GAME="${BUILD_DIR:-$ROOT/build}/brenvale"
SEED="${SEED:-4}"
LANGS=("$@")
[ ${#LANGS[@]} -gt 0 ] || LANGS=(ko en ja)

write_save() {  # <data dir> <lang>
  python3 - "$1" "$2" <<'PY'
import json, sys
folder, lang = sys.argv[1], sys.argv[2]
last, first = {"ko": ("김", "민준"), "en": ("Kim", "Brandon"), "ja": ("佐藤", "大翔")}[lang]
head = {"DATA_ID": "FAMILY", "TYPE": 0, "FIRST_NAME": first, "LAST_NAME": last, "AGE": 30,
        "JOB": "JOB_NONE", "INCOME": 9000, "LIFE": 80, "TOGETHER": True, "SEX": True,
        "ATTR1": 30, "ATTR2": 40, "ATTR3": 35, "ATTR4": 20, "ADVANTAGE": 2, "HABIT": 8, "HOBBY": 1}
save = [{"DATA_ID": "PLAYER", "GOLD": 5000, "HEALTH": 100, "AP": 10, "YEARS": 1}, head]
json.dump(save, open(f"{folder}/save.json", "w"), ensure_ascii=False)
PY
}

for lang in "${LANGS[@]}"; do
  data="$(mktemp -d)"
  write_save "$data" "$lang"
  mkdir -p "$ROOT/shots/courtship/$lang"
  (cd "$ROOT/shots/courtship/$lang" &&
     "$GAME" ${BRENVALE_ARGS:-} --data-dir "$data" --lang "$lang" --seed "$SEED" \
       --script "$ROOT/tools/scripts/courtship.txt")
  python3 - "$data/save.json" "$lang" <<'PY'
import json, sys
records = json.load(open(sys.argv[1]))
wives = [r for r in records if r.get("DATA_ID") == "FAMILY" and r.get("TYPE") == 1]
if len(wives) != 1:
    sys.exit(f"{sys.argv[2]}: the saved family has {len(wives)} wives, not 1")
if wives[0].get("PROPOSE_COUNT") != 1:
    sys.exit(f"{sys.argv[2]}: she was asked {wives[0].get('PROPOSE_COUNT', 0) + 1} times, not twice")
print(f"{sys.argv[2]}: married {wives[0].get('LAST_NAME', '')}{wives[0].get('FIRST_NAME', '')}, saved")
PY
  echo "$lang: shots/courtship/$lang/ ($(ls "$ROOT/shots/courtship/$lang" | wc -l) shots)"
  rm -rf "$data"
done
