#!/usr/bin/env bash
# Configures and builds one build tree: tools/build.sh [release|sanitize|clang]
# (clang: the release tree built by clang in build-clang/, warnings as errors too)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
KIND="${1:-release}"
JOBS="$(nproc 2>/dev/null || echo 2)"
case "$KIND" in
  release)  DIR="$ROOT/build";          FLAGS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) DIR="$ROOT/build-sanitize"; FLAGS=(-DCMAKE_BUILD_TYPE=Debug -DBRENVALE_SANITIZE=ON -DBRENVALE_BENCH=OFF) ;;
  clang)    DIR="$ROOT/build-clang";    FLAGS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang
                                               -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "usage: $0 [release|sanitize|clang]" >&2; exit 2 ;;
esac
# The tests' precompiled header is cached only with these allowances.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
cmake -S "$ROOT" -B "$DIR" "${FLAGS[@]}" >/dev/null
cmake --build "$DIR" -j "$JOBS"
