#!/usr/bin/env bash
# The whole-game soak at length: its four seeds of YEARS years each (default 3334,
# about 10,000 years in all) through every activity screen the build has,
# in the release build, or under AddressSanitizer + UBSan with "sanitize".
#   tools/scripts/whole-game-soak.sh [YEARS] [release|sanitize]
# The test command runs the same test with 80 years per seed.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
YEARS="${1:-3334}"
KIND="${2:-release}"
JOBS="$(nproc 2>/dev/null || echo 2)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
case "$KIND" in
  release) dir="${BUILD_DIR:-$ROOT/build}"; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) dir="${SANITIZE_DIR:-$ROOT/build-sanitize}"
            flags=(-DCMAKE_BUILD_TYPE=Debug -DBRENVALE_SANITIZE=ON -DBRENVALE_BENCH=OFF) ;;
  *) echo "usage: $0 [YEARS] [release|sanitize]" >&2; exit 2 ;;
esac
cmake -S "$ROOT" -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$JOBS" --target test_screens >/dev/null
(cd "$dir/tests" && BRENVALE_SOAK_YEARS="$YEARS" ./test_screens --gtest_filter='WholeGameSoakTest.*') |
  grep -E '^seed|screens reached|OK|FAILED|Failure|record'
