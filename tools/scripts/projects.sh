#!/usr/bin/env bash
# Plays tools/scripts/projects.txt on a prepared save in one language and
# leaves its screenshots in shots/projects/<lang>/.
#   tools/scripts/projects.sh [ko|en|ja] [--window]   (BUILD_DIR: another build tree)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
LANG_CODE="${1:-en}"
shift || true
BUILD="${BUILD_DIR:-$ROOT/build}"
DATA="$(mktemp -d)"
trap 'rm -rf "$DATA"' EXIT

python3 - "$DATA/save.json" <<'PY'
import json, sys

def person(first, kind, age, job, attr, sex=True, married=False):
    return {"DATA_ID": "FAMILY", "LAST_NAME": "Kim", "FIRST_NAME": first, "TYPE": kind, "LIFE": 100,
            "SEX": sex, "AGE": age, "FACE": len(first) % 4, "JOB": job, "DREAM": job,
            "ATTR1": attr, "ATTR2": attr, "ATTR3": attr, "ATTR4": attr, "HOBBY": 0,
            "TOGETHER": True, "PASS": True, "MARRIED": married, "AGE_UNIVERSITY": 19, "AGE_JOB": 22}

player = {"DATA_ID": "PLAYER", "GOLD": 150000000, "AP": 10, "HEALTH": 100, "HOME_LV": 3, "CAR_LV": 2,
          "SPERM_POWER": 1, "SPERM_SPEED": 1, "SPERM_SHIELD": 1, "TUTORIAL": [True] * 10,
          "ACHIEVEMENT": [0] * 9, "PROJECT_DONE": False, "CLEAR": 5, "GENERATION": 0, "YEARS": 30, "FAN": 200}
family = [person("Tom", 0, 56, "JOB_CLERK", 60)]
family += [person(n, 2 + i % 2, 25 + i, "JOB_RESEARCHER", 500, sex=i % 2 == 0)
           for i, n in enumerate(["Ann", "Ben", "Cy", "Di"])]
family += [person(n, 2 + i % 2, 21 + i, "JOB_MONK", 300, sex=i % 2 == 0)
           for i, n in enumerate(["Ed", "Flo", "Gus", "Hal", "Ivy", "Jo", "Kai", "Liv", "Max", "Ned"])]
json.dump([player] + family, open(sys.argv[1], "w"))
PY

cd "$ROOT"
rm -rf "shots/projects/$LANG_CODE"
"$BUILD/brenvale" --data-dir "$DATA" --lang "$LANG_CODE" --seed 5 --script tools/scripts/projects.txt "$@"
mkdir -p "shots/projects/$LANG_CODE"
mv shots/projects/*.png "shots/projects/$LANG_CODE/"
echo "shots in shots/projects/$LANG_CODE/"
