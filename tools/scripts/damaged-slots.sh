#!/usr/bin/env bash
# Prepares a writable folder with damaged slots and plays damaged-slots.txt
# in each language; screenshots go to shots/damaged-slots-<lang>/.
#   tools/scripts/damaged-slots.sh [build dir]   (default: build)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="${1:-$ROOT/build}"
for lang in ko en ja; do
  data="$(mktemp -d)"
  # A real save first: a new game played by the new-player script.
  "$BUILD/brenvale" --data-dir "$data" --lang "$lang" --seed 5 --script "$ROOT/tools/scripts/new-game.txt" \
    >/dev/null 2>&1
  cp "$data/save.json" "$data/save2.json.prev"
  printf '[{"DATA_ID":"FAMILY","FIRST' >"$data/save2.json"
  printf '{"not a save":true}' >"$data/save3.json"
  mkdir "$data/save5.json"
  sed "s#shots/damaged-slots/#shots/damaged-slots-$lang/#" "$ROOT/tools/scripts/damaged-slots.txt" >"$data/play.txt"
  "$BUILD/brenvale" --data-dir "$data" --lang "$lang" --seed 5 --script "$data/play.txt"
  rm -rf "$data"
done
