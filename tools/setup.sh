#!/usr/bin/env bash
# Shared by ./play and ./test: install missing Debian packages, configure and build.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
packages=(cmake g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libzip-dev libspdlog-dev
  libcli11-dev libglm-dev libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev fonts-dejavu-core
  libutf8proc-dev fonts-noto-color-emoji libpng-dev
  zipcmp zipmerge ziptool help2man desktop-file-utils appstream dpkg-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
build="${GAPSHOT_BUILD_DIR:-$top/build}"
cmake -S "$top" -B "$build" ${GAPSHOT_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j "${GAPSHOT_JOBS:-$(nproc)}" ${GAPSHOT_BUILD_TARGET:+--target $GAPSHOT_BUILD_TARGET}
