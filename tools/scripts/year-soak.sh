#!/usr/bin/env bash
# Plays 300 years on three seeds with a scripted player, in the release build
# and under AddressSanitizer + UBSan, and prints the years per second.
#   tools/scripts/year-soak.sh [release|sanitize|both]   (default: both)
# BUILD_DIR / SANITIZE_DIR name other build trees (default: build, build-sanitize).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

soak() {
  local dir="$1"; shift
  cmake -S "$ROOT" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS" --target test_screens >/dev/null
  (cd "$dir/tests" && ./test_screens --gtest_filter='Seeds/YearSoakTest.*') | grep -E '^seed|OK|FAILED'
}

KIND="${1:-both}"
case "$KIND" in release|sanitize|both) ;; *) echo "usage: $0 [release|sanitize|both]" >&2; exit 2 ;; esac
if [[ "$KIND" != sanitize ]]; then
  echo "release:"
  soak "${BUILD_DIR:-$ROOT/build}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
if [[ "$KIND" != release ]]; then
  echo "sanitize:"
  soak "${SANITIZE_DIR:-$ROOT/build-sanitize}" -DCMAKE_BUILD_TYPE=Debug -DBRENVALE_SANITIZE=ON -DBRENVALE_BENCH=OFF
fi
