#!/usr/bin/env bash
# Configures and builds one build tree: tools/build.sh [release|sanitize]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
KIND="${1:-release}"
JOBS="$(nproc 2>/dev/null || echo 2)"
case "$KIND" in
  release)  DIR="$ROOT/build";          FLAGS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) DIR="$ROOT/build-sanitize"; FLAGS=(-DCMAKE_BUILD_TYPE=Debug -DBRENVALE_SANITIZE=ON -DBRENVALE_BENCH=OFF) ;;
  *) echo "usage: $0 [release|sanitize]" >&2; exit 2 ;;
esac
# The tests' precompiled header is cached only with these allowances.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
cmake -S "$ROOT" -B "$DIR" "${FLAGS[@]}" >/dev/null
cmake --build "$DIR" -j "$JOBS"
