#!/usr/bin/env bash
# Cross-builds the whole tree for 64-bit ARM and runs the test suite under
# qemu-user: tools/arm64.sh [ctest arguments...]
#
# Debian's cross compiler and qemu-user are installed on the machine; the
# arm64 libraries are not: their packages are downloaded and unpacked into
# build-arm64/sysroot, so the machine's own packages stay as they are.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build-arm64"
SYSROOT="$BUILD/sysroot"
DEBS="$BUILD/debs"
JOBS="$(nproc 2>/dev/null || echo 2)"

"$ROOT/tools/setup.sh"

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
need_update=0
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  echo "Adding arm64 to the package lists (for downloads only; nothing arm64 is installed)"
  $SUDO dpkg --add-architecture arm64
  need_update=1
fi
for tool in g++-aarch64-linux-gnu qemu-user-static; do
  if ! dpkg-query -W -f='${Status}' "$tool" 2>/dev/null | grep -q "install ok installed"; then
    need_update=1
    missing_tools+=("$tool")
  fi
done
[ "$need_update" -eq 1 ] && $SUDO apt-get update -qq
[ -n "${missing_tools[*]:-}" ] && $SUDO apt-get install -y -qq --no-install-recommends "${missing_tools[@]}"

# Headers, CMake and pkg-config files of what the build links...
DEV_PACKAGES=(
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libbox2d-dev libjsoncpp-dev libgtest-dev libgmock-dev libbenchmark-dev
  libfontconfig-dev libfreetype-dev libexpat1-dev zlib1g-dev libpng-dev libbrotli-dev
)
# ...and every library those need at link and run time.
RUNTIME_ROOTS=(
  libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0
  libbox2d2 libjsoncpp25 libfontconfig1 libbenchmark1debian libstdc++6
)

if [ ! -f "$SYSROOT/.complete" ]; then
  mkdir -p "$DEBS"
  roots=()
  for p in "${RUNTIME_ROOTS[@]}"; do roots+=("$p:arm64"); done
  # The libraries among the dependencies; data, tools and virtual packages are not needed.
  mapfile -t runtime < <(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts \
      --no-breaks --no-replaces --no-enhances "${roots[@]}" |
    grep -E '^(lib[^ <]*|zlib1g):arm64$' | grep -vE -- '-(data|common|bin|dev):arm64$' | sort -u)
  wanted=("${runtime[@]}")
  for p in "${DEV_PACKAGES[@]}"; do wanted+=("$p:arm64"); done
  echo "Downloading ${#wanted[@]} arm64 packages into $DEBS"
  (cd "$DEBS" && apt-get download -qq "${wanted[@]}")
  rm -rf "$SYSROOT"
  mkdir -p "$SYSROOT"
  for deb in "$DEBS"/*.deb; do dpkg-deb -x "$deb" "$SYSROOT"; done
  touch "$SYSROOT/.complete"
fi

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/aarch64-linux-gnu.cmake" -DBRENVALE_ARM64_SYSROOT="$SYSROOT" >/dev/null
cmake --build "$BUILD" -j "$JOBS"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# Emulated, every test takes several times as long.
(cd "$BUILD" && ctest --output-on-failure -j "$JOBS" --timeout 900 "$@")
echo "arm64: all tests passed under qemu-user."
