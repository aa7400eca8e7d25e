#!/usr/bin/env bash
# A household taken to court, as a player would: load a saved game with a
# wife, children and staff, divorce the wife, disown a son, dismiss the maid,
# then browse the family, open a card and show only the children. Writes shots/court/<lang>/*.png.
#   tools/scripts/court.sh [ko|en|ja ...]   (default: all three)
# Extra launcher options come from BRENVALE_ARGS (e.g. "--window" under Xvfb).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
GAME="${BUILD_DIR:-$ROOT/build}/brenvale"
LANGS=("$@")
[ ${#LANGS[@]} -gt 0 ] || LANGS=(ko en ja)

write_save() {  # <data dir> <lang>
  python3 - "$1" "$2" <<'PY'
import json, sys
folder, lang = sys.argv[1], sys.argv[2]
names = {
    "ko": ("김", ["민준", "서연", "도윤", "하은", "지우", "순자"], ["박", "이"]),
    "en": ("Kim", ["Brandon", "Grace", "Oliver", "Ruby", "Henry", "Martha"], ["Moore", "Clark"]),
    "ja": ("佐藤", ["大翔", "陽菜", "蓮", "結衣", "湊", "和子"], ["田中", "鈴木"]),
}[lang]
last, first, others = names
def person(type_, first_name, last_name, age, job, **extra):
    record = {"DATA_ID": "FAMILY", "TYPE": type_, "FIRST_NAME": first_name, "LAST_NAME": last_name,
              "AGE": age, "JOB": job, "LIFE": 80, "TOGETHER": True, "SEX": type_ in (0, 2),
              "ATTR1": 30, "ATTR2": 40, "ATTR3": 35, "ATTR4": 20, "ADVANTAGE": 3, "HABIT": 8}
    record.update(extra)
    return record
save = [
    {"DATA_ID": "PLAYER", "GOLD": 300000, "HEALTH": 100, "AP": 10, "TUTORIAL": [True] * 10, "YEARS": 12},
    person(0, first[0], last, 42, "JOB_POLITICIAN"),
    person(1, first[1], others[0], 38, "JOB_NONE", ADVANTAGE=6, HABIT=9, ATTR2=20),
    person(2, first[2], last, 16, "JOB_HIGH_STUDENT", HABIT=3),
    person(3, first[3], last, 12, "JOB_MIDDLE_STUDENT", ADVANTAGE=0, HABIT=5),
    person(2, first[4], last, 8, "JOB_LOW_STUDENT", HABIT=6),
    person(4, first[5], others[1], 55, "JOB_MAID", ADVANTAGE=0, HABIT=10, INCOME=0, EXPENDITURE=2000),
]
json.dump(save, open(f"{folder}/save.json", "w"), ensure_ascii=False)
PY
}

for lang in "${LANGS[@]}"; do
  data="$(mktemp -d)"
  write_save "$data" "$lang"
  mkdir -p "$ROOT/shots/court/$lang"
  (cd "$ROOT/shots/court/$lang" &&
     "$GAME" ${BRENVALE_ARGS:-} --data-dir "$data" --lang "$lang" --seed 5 --script "$ROOT/tools/scripts/court.txt")
  echo "$lang: shots/court/$lang/ ($(ls "$ROOT/shots/court/$lang" | wc -l) shots)"
  rm -rf "$data"
done
