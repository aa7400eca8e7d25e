#!/usr/bin/env bash
# Plays the economy road in each language: a new game, some gold put by (the
# slot is given 500,000), then an item bought, a maid hired and a better home
# bought from the main screen's buttons. Checks that the saved slot shows all
# three and leaves the screenshots in shots/economy/<lang>/.
#   tools/scripts/economy.sh [ko|en|ja ...]   (default: all three)
# BUILD_DIR names another build tree (default: build). With --window (and a
# DISPLAY) the road is played in a real window.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
GAME="${BUILD_DIR:-$ROOT/build}/brenvale"
MODE=--offscreen
LANGS=()
for arg in "$@"; do
  case "$arg" in
    --window) MODE=--window ;;
    ko|en|ja) LANGS+=("$arg") ;;
    *) echo "usage: $0 [--window] [ko|en|ja ...]" >&2; exit 2 ;;
  esac
done
[[ ${#LANGS[@]} -gt 0 ]] || LANGS=(ko en ja)

for lang in "${LANGS[@]}"; do
  data="$(mktemp -d)"
  trap 'rm -rf "$data"' EXIT
  "$GAME" --offscreen --data-dir "$data" --lang "$lang" --seed 5 --script "$ROOT/tools/scripts/economy-start.txt"
  python3 - "$data/save.json" <<'PY'
import json, sys
path = sys.argv[1]
doc = json.load(open(path))
for record in doc:
    if record.get("DATA_ID") == "PLAYER":
        record["GOLD"] = 500000
json.dump(doc, open(path, "w"))
PY
  mkdir -p "shots/economy/$lang"
  (cd "shots/economy/$lang" && "$GAME" $MODE --data-dir "$data" --lang "$lang" --seed 5 \
      --script "$ROOT/tools/scripts/economy.txt")
  python3 - "$data/save.json" "$lang" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
player = next(r for r in doc if r.get("DATA_ID") == "PLAYER")
items = [r["ID"] for r in doc if r.get("DATA_ID") == "ITEM"]
maids = [r for r in doc if r.get("DATA_ID") == "FAMILY" and r.get("TYPE") == 4]
ok = "ITEM_SANSAM" not in items and len(maids) == 1 and player["HOME_LV"] == 1
print("%s: gold %d, home level %d, maids %d, items on sale %d: %s"
      % (sys.argv[2], player["GOLD"], player["HOME_LV"], len(maids), len(items), "ok" if ok else "WRONG"))
sys.exit(0 if ok else 1)
PY
  rm -rf "$data"
  trap - EXIT
done
