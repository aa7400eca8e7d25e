#!/usr/bin/env bash
# Builds the Android app (a debug APK for arm64-v8a), on a machine with the
# Android SDK (platform 34, ANDROID_HOME), its NDK, CMake 3.22+ and Gradle 8:
#
#   tools/android.sh SOURCES
#
# SOURCES is a folder holding the libraries' own source trees, one folder
# each, named SDL2*, SDL2_ttf*, SDL2_image*, SDL2_mixer*, box2d*, jsoncpp*
# (release archives unpacked as they come; SDL_ttf's external/ filled by its
# external/download.sh). The APK lands in
# android/app/build/outputs/apk/debug/app-debug.apk. See docs/android.md.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SOURCES="${1:?usage: tools/android.sh SOURCES (the folder of SDL2, SDL2_ttf, SDL2_image, SDL2_mixer, box2d, jsoncpp)}"

tree() {
  local found
  found="$(find "$SOURCES" -mindepth 1 -maxdepth 1 -type d -iname "$1" | sort | tail -n 1)"
  if [ -z "$found" ] || [ ! -f "$found/CMakeLists.txt" ]; then
    echo "error: no $1 source tree with a CMakeLists.txt in $SOURCES" >&2
    exit 1
  fi
  echo "$found"
}
SDL2="$(tree 'SDL2-*')"
if [ ! -d "$SDL2/android-project/app/src/main/java/org/libsdl/app" ]; then
  echo "error: $SDL2 has no android-project/ (take SDL's own release archive, not a distribution's)" >&2
  exit 1
fi
[ -n "${ANDROID_HOME:-}" ] || { echo "error: set ANDROID_HOME to the Android SDK" >&2; exit 1; }
command -v gradle >/dev/null || { echo "error: gradle (8.x) is not on the PATH" >&2; exit 1; }

# The assets are the desktop build's: data, generated art and sound, shipped fonts.
cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$ROOT/build" --target brenvale_assets -j "$(nproc 2>/dev/null || echo 2)"

gradle -p "$ROOT/android" assembleDebug \
  -Pbrenvale.sdl2="$SDL2" \
  -Pbrenvale.sdl2ttf="$(tree 'SDL2_ttf-*')" \
  -Pbrenvale.sdl2image="$(tree 'SDL2_image-*')" \
  -Pbrenvale.sdl2mixer="$(tree 'SDL2_mixer-*')" \
  -Pbrenvale.box2d="$(tree 'box2d-*')" \
  -Pbrenvale.jsoncpp="$(tree 'jsoncpp-*')" \
  -Pbrenvale.assets="$ROOT/build/assets"
echo "APK: $ROOT/android/app/build/outputs/apk/debug/app-debug.apk"
