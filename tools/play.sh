#!/usr/bin/env bash
# Sets up, builds and starts the game in a window. Extra arguments go to the
# launcher (see docs/launcher.md), e.g. tools/play.sh --seed 7
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/tools/setup.sh"
"$ROOT/tools/build.sh" release
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --offscreen "* ]]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset), so no window can open." >&2
  echo "Run the game offscreen from a script instead, for example:" >&2
  echo "  $ROOT/build/brenvale --offscreen --script $ROOT/tools/scripts/smoke.txt" >&2
  exit 1
fi
exec "$ROOT/build/brenvale" "$@"
