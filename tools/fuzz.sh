#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (ASan + UBSan) in build-fuzz/
# and runs each for the given seconds (default 1) over its seed corpus.
#   tools/fuzz.sh [SECONDS] [TARGET...]     targets: save settings tables script
# The short run is part of tools/test.sh. For a real hunt give minutes each:
#   tools/fuzz.sh 600
# New inputs go to build-fuzz/corpus/<target>/ (not the committed seeds). A
# crash leaves crash-* in build-fuzz/; minimise it with
#   build-fuzz/fuzz/fuzz_<target> -minimize_crash=1 -runs=10000 crash-...
# and commit the result under fuzz/crashers/<target>/, where every test run replays it.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SECONDS_EACH="${1:-1}"
shift || true
TARGETS=("$@")
[[ ${#TARGETS[@]} -gt 0 ]] || TARGETS=(save settings tables script)
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
BUILD="${FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed (apt-get install clang); skipped" >&2
  exit 0
fi
# Built with warnings as errors like every other tree; the output is kept
# quiet unless something fails, and then shown whole.
mkdir -p "$BUILD"
LOG="$BUILD/build.log"
if ! { CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRENVALE_FUZZ=ON \
         -DBRENVALE_TESTS=OFF -DBRENVALE_BENCH=OFF -DBRENVALE_WERROR=ON &&
       cmake --build "$BUILD" -j "$JOBS" --target "${TARGETS[@]/#/fuzz_}"; } >"$LOG" 2>&1; then
  cat "$LOG" >&2
  echo "fuzz: the clang build failed (output above, also in $LOG)" >&2
  exit 1
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for name in "${TARGETS[@]}"; do
  work="$BUILD/corpus/$name"
  mkdir -p "$work"
  extra=()
  [[ "$name" == script ]] && extra=("$ROOT/tools/scripts")
  echo "fuzz_$name: ${SECONDS_EACH}s"
  (cd "$BUILD" && "$BUILD/fuzz/fuzz_$name" -max_total_time="$SECONDS_EACH" -max_len=65536 -timeout=10 \
     -print_final_stats=0 "$work" "$ROOT/fuzz/corpus/$name" "$ROOT/fuzz/crashers/$name" "${extra[@]}" 2>&1 |
     grep -E "^#[0-9]+.*DONE|ERROR|SUMMARY|crash-|Test unit written" || true)
  if compgen -G "$BUILD/crash-*" >/dev/null || compgen -G "$BUILD/leak-*" >/dev/null ||
     compgen -G "$BUILD/timeout-*" >/dev/null; then
    echo "fuzz_$name found a problem: see $BUILD" >&2
    exit 1
  fi
done
echo "Fuzzing found nothing."
