#!/usr/bin/env bash
# Sets up, builds and runs every test: once in the release build, once under
# AddressSanitizer and UBSan. No display is needed.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"
# The release tests leave the cores partly idle (start-up, flushed saves):
# twice as many as there are cores keep them busy. The sanitizer's tests
# fill the cores as they are.
TEST_JOBS=$((JOBS * 2))
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
"$ROOT/tools/setup.sh"
# Through the compiler cache, a second run rebuilds only what changed. The
# cache is ccache's own (~/.cache/ccache) unless CCACHE_DIR names another;
# it is read when a build tree is first configured.
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"
  export CMAKE_C_COMPILER_LAUNCHER="${CMAKE_C_COMPILER_LAUNCHER:-ccache}"
  # Paths below the checkout are hashed relative to it, so another clone of
  # the same code finds the same entries.
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}"
fi
"$ROOT/tools/build.sh" release
(cd "$ROOT/build" && ctest --output-on-failure -j "$TEST_JOBS" --timeout 300)
"$ROOT/tools/build.sh" sanitize
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$ROOT/build-sanitize" && ctest --output-on-failure -j "$JOBS" --timeout 600)
# A short libFuzzer pass over every reader of outside files (a few seconds in all).
"$ROOT/tools/fuzz.sh" 2
echo "All tests passed (release and sanitizer builds, short fuzzing)."
