#!/bin/sh
# libwebp and giflib for 64-bit Windows, static, built with mingw-w64 from
# Debian's own source packages (the versions of the host's libwebp-dev and
# libgif-dev), with the toolchain file that the cached Windows Qt was built
# with. Built once into the same cache as that Qt, keyed by their own recipe,
# and reused afterwards.
#
#   windows-libs.sh prefix   prints where they are (or will be) installed
#   windows-libs.sh build    builds them there unless they are already built
#
# JOBS sets the build's parallelism; TAVRIMO_CACHE_DIR moves the cache.
set -eu
. "$(dirname "$0")/debian-sources.sh"

JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
CACHE_ROOT=${TAVRIMO_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/tavrimo}
HERE=$(cd "$(dirname "$0")" && pwd)
MINGW=x86_64-w64-mingw32

pkg_version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo none; }

WEBP_DEB_VERSION=$(pkg_version libwebp-dev)  # e.g. 1.2.4-0.2+deb12u1
GIF_DEB_VERSION=$(pkg_version libgif-dev)    # e.g. 5.2.1-2.5+deb12u1
# The toolchain file beside the cached Qt: the same compiler and settings.
TOOLCHAIN_FILE=$(dirname "$("$HERE/windows-qt.sh" prefix)")/toolchain.cmake

# The libraries alone: no tools, no shared libraries.
WEBP_OPTIONS="-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DWEBP_BUILD_ANIM_UTILS=OFF \
-DWEBP_BUILD_CWEBP=OFF -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF \
-DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF \
-DWEBP_BUILD_LIBWEBPMUX=ON"
GIF_SOURCES="dgif_lib.c egif_lib.c gifalloc.c gif_err.c gif_font.c gif_hash.c openbsd-reallocarray.c quantize.c"
GIF_CFLAGS="-O2 -std=gnu99"

RECIPE="libwebp $WEBP_DEB_VERSION
giflib $GIF_DEB_VERSION
g++-mingw-w64-x86-64-posix $(pkg_version g++-mingw-w64-x86-64-posix)
mingw-w64-x86-64-dev $(pkg_version mingw-w64-x86-64-dev)
$WEBP_OPTIONS
$GIF_SOURCES $GIF_CFLAGS
$(cat "$TOOLCHAIN_FILE" 2>/dev/null || echo no toolchain)"
KEY=$(printf '%s' "$RECIPE" | sha256sum | cut -c1-12)
DIR=$CACHE_ROOT/webp-${WEBP_DEB_VERSION%%-*}-gif-${GIF_DEB_VERSION%%-*}-mingw64-$KEY
PREFIX=$DIR/prefix

case "${1:-}" in
  prefix) echo "$PREFIX"; exit 0 ;;
  build) ;;
  *) echo "usage: $0 prefix|build" >&2; exit 2 ;;
esac

if [ "$WEBP_DEB_VERSION" = none ] || [ "$GIF_DEB_VERSION" = none ]; then
  echo "windows-libs.sh: the host's libwebp-dev and libgif-dev are not installed" >&2
  exit 1
fi
if [ ! -f "$TOOLCHAIN_FILE" ]; then
  echo "windows-libs.sh: no Windows Qt in the cache yet (its toolchain file $TOOLCHAIN_FILE); run windows-qt.sh build first" >&2
  exit 1
fi

mkdir -p "$DIR"
# One build at a time; a second caller waits and then finds it done.
exec 9>"$DIR/lock"
flock 9

if [ -f "$DIR/complete" ]; then
  echo "libwebp and giflib for Windows: cached in $PREFIX ($(cat "$DIR/complete"))"
  exit 0
fi

echo "libwebp and giflib for Windows: not in the cache; building them once into $DIR"
echo "  (a few minutes; the log is $DIR/build.log)"
printf '%s\n' "$RECIPE" >"$DIR/recipe.txt"
started=$(date +%s)
WORK=$DIR/work
rm -rf "$WORK" "$PREFIX"
mkdir -p "$WORK"
LOG=$DIR/build.log
: >"$LOG"

step() { echo "  $(date +%H:%M:%S) $*"; echo "== $*" >>"$LOG"; }
fail() {
  echo "windows-libs.sh: $1 failed; the end of $LOG:" >&2
  tail -n 30 "$LOG" >&2
  exit 1
}

# apt-get source with a private sources list, state and cache, made from this
# machine's own Debian entries turned into deb-src, so that the system's apt
# configuration and lists stay as they are (as windows-qt.sh does).
step "fetching the source packages libwebp $WEBP_DEB_VERSION and giflib $GIF_DEB_VERSION"
APT=$WORK/apt
private_apt_config "$APT"
(
  cd "$WORK"
  export APT_CONFIG="$APT/apt.conf"
  apt-get update &&
  apt-get source --download-only "libwebp=$WEBP_DEB_VERSION" "giflib=$GIF_DEB_VERSION" &&
  dpkg-source -x libwebp_*.dsc webp &&
  dpkg-source -x giflib_*.dsc gif
) >>"$LOG" 2>&1 || fail "fetching the sources"

step "building libwebp (mingw-w64, static)"
# shellcheck disable=SC2086 # the options are words
(
  cmake -S "$WORK/webp" -B "$WORK/webp-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN_FILE" \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" $WEBP_OPTIONS &&
  cmake --build "$WORK/webp-build" --parallel "$JOBS" &&
  cmake --install "$WORK/webp-build"
) >>"$LOG" 2>&1 || fail "building libwebp"

# giflib's library is a handful of C files; its Makefile builds tools and
# documentation too, so they are compiled here directly.
step "building giflib (mingw-w64, static)"
(
  set -e
  cd "$WORK/gif"
  mkdir -p obj "$PREFIX/lib" "$PREFIX/include"
  for c in $GIF_SOURCES; do
    # shellcheck disable=SC2086
    $MINGW-gcc-posix $GIF_CFLAGS -c "$c" -o "obj/${c%.c}.o"
  done
  $MINGW-ar rcs "$PREFIX/lib/libgif.a" obj/*.o
  cp gif_lib.h "$PREFIX/include/"
) >>"$LOG" 2>&1 || fail "building giflib"

rm -rf "$WORK"
took=$(( $(date +%s) - started ))
summary="built $(date -u +%Y-%m-%d) in $((took / 60)) min $((took % 60)) s with $JOBS jobs"
echo "$summary" >"$DIR/complete"
echo "libwebp and giflib for Windows: $summary, in $PREFIX"
