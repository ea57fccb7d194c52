#!/usr/bin/env bash
# Builds the C and C++ libraries the game links for WebAssembly, from Debian's
# source packages (apt-get source), with only the parts the game uses, into a
# cache folder keyed by their Debian versions, this recipe and the emscripten
# version; a second run with the same key does nothing. Prints the folder.
#
#   tools/web/libraries.sh            GAPSHOT_WASM_CACHE=DIR (default ~/.cache/gapshot/wasm-libs)
#                                     GAPSHOT_WASM_JOBS=N    (default: the core count)
set -euo pipefail
jobs="${GAPSHOT_WASM_JOBS:-$(nproc)}"
cache_root="${GAPSHOT_WASM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gapshot/wasm-libs}"

# Debian source package names, in build order (each after what it needs).
sources=(zlib libpng1.6 freetype libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer box2d sqlite3 libzip utf8proc)

# The .dsc names carry the versions apt-get would fetch now.
descriptions=()
for s in "${sources[@]}"; do
  dsc=$(apt-get source --print-uris -qq "$s" 2>/dev/null | grep -o "[^/' ]*\.dsc" | head -n1 || true)
  if [ -z "$dsc" ]; then
    echo "web build: apt-get has no source package $s (are Debian's source lists enabled?)" >&2
    exit 1
  fi
  descriptions+=("$dsc")
done
key=$( { printf '%s\n' "${descriptions[@]}"; emcc --version | head -n1; cat "${BASH_SOURCE[0]}"; } | sha256sum | cut -c1-16)
prefix="$cache_root/$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

started=$SECONDS
work=$(mktemp -d "${TMPDIR:-/tmp}/gapshot-wasm-libs.XXXXXX")
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$prefix"
echo "web build: building ${sources[*]} for WebAssembly into $prefix ($jobs jobs)" >&2

cd "$work"
apt-get source -qq "${sources[@]}" >"$work/source.log" 2>&1 || { cat "$work/source.log" >&2; exit 1; }
folder() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1; }

# Static libraries, optimised, found by the game's CMake through CMAKE_FIND_ROOT_PATH.
cmake_library() {
  local name=$1; shift
  local src; src=$(folder "$name")
  emcmake cmake -S "$src" -B "$work/build-$name" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$work/$name.log" 2>&1 ||
    { tail -n 40 "$work/$name.log" >&2; exit 1; }
  { cmake --build "$work/build-$name" -j "$jobs" && cmake --install "$work/build-$name"; } >>"$work/$name.log" 2>&1 ||
    { tail -n 40 "$work/$name.log" >&2; exit 1; }
  echo "web build:   $name done ($((SECONDS - started)) s)" >&2
}

# zlib's CMake file wants a Windows resource file that Debian's source leaves out: its own script builds it.
src=$(folder zlib)
(cd "$src" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$jobs" install) >"$work/zlib.log" 2>&1 ||
  { tail -n 40 "$work/zlib.log" >&2; exit 1; }
echo "web build:   zlib done ($((SECONDS - started)) s)" >&2
cmake_library libpng1.6 -DPNG_SHARED=OFF -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF
# With zlib's library: without it freetype compiles its own copy in, which clashes with it at link time.
cmake_library freetype -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON
cmake_library libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
cmake_library libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_GIF=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
cmake_library libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
cmake_library libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
cmake_library box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
cmake_library utf8proc -DUTF8PROC_ENABLE_TESTING=OFF
# libzip's test of off_t's size misreads emscripten's (8 bytes) as 9.
cmake_library libzip -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF \
  -DENABLE_WINDOWS_CRYPTO=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF \
  -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF -DHAVE_SIZEOF_OFF_T=TRUE -DSIZEOF_OFF_T=8

# SQLite's one-file form is made from its source tree by its own (native) build
# scripts; only that file is compiled for WebAssembly. The web build has one
# thread, no extension loading, and exclusive locking: a page is the file's
# only user, and WAL then keeps its index in memory instead of shared memory.
src=$(folder sqlite3)
{
  mkdir -p "$work/sqlite-native" && cd "$work/sqlite-native" && "$src/configure" --disable-tcl >/dev/null && make sqlite3.c &&
    emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
      -DSQLITE_DEFAULT_LOCKING_MODE=1 -c sqlite3.c -o sqlite3.o &&
    emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h sqlite3ext.h "$prefix/include/"
} >"$work/sqlite3.log" 2>&1 || { tail -n 40 "$work/sqlite3.log" >&2; exit 1; }
echo "web build:   sqlite3 done ($((SECONDS - started)) s)" >&2

printf '%s\n' "${descriptions[@]}" >"$prefix/.complete"
echo "web build: libraries built in $((SECONDS - started)) s" >&2
echo "$prefix"
