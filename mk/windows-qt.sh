#!/bin/sh
# Qt's base module for 64-bit Windows, static, built with mingw-w64 from
# Debian's own qt6-base source package (the same version as the host Qt whose
# moc, rcc and uic the cross-build uses). Built once into a cache outside the
# clone, keyed by Qt's version, the compiler and the configure options, and
# reused afterwards.
#
#   windows-qt.sh prefix   prints where that Qt is (or will be) installed
#   windows-qt.sh build    builds it there unless it is already built
#
# JOBS sets the build's parallelism; TAVRIMO_CACHE_DIR moves the cache.
set -eu
. "$(dirname "$0")/debian-sources.sh"

JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
CACHE_ROOT=${TAVRIMO_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/tavrimo}
MINGW=x86_64-w64-mingw32

pkg_version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo none; }

QT_DEB_VERSION=$(pkg_version qt6-base-dev)     # e.g. 6.4.2+dfsg-10
QT_VERSION=${QT_DEB_VERSION%%+*}
HOST_CMAKE_DIR=$(dirname "$(dirname "$(dpkg -L qt6-base-dev 2>/dev/null | grep -m1 '/cmake/Qt6HostInfo/')")")

# Only what the editor and its tests use. Debian's source drops Qt's copy of
# the Wintab headers, which only tablet input needs. Direct2D stays on: the
# DirectWrite font database is built only with it.
QT_CONFIGURE_OPTIONS="-release -static -static-runtime -nomake examples -nomake tests \
-no-opengl -no-dbus -no-icu -no-pkg-config -qt-zlib -qt-pcre -qt-doubleconversion \
-qt-libpng -no-libjpeg -qt-freetype -qt-harfbuzz -no-feature-sql -no-feature-network \
-no-feature-concurrent -no-feature-xml -no-feature-printsupport -no-feature-vulkan \
-no-feature-zstd -no-feature-tabletevent"

# The toolchain Qt is built with; Qt's own qt.toolchain.cmake points at it
# later, so it lives in the cache beside the installed Qt.
TOOLCHAIN="set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $MINGW-gcc-posix)
set(CMAKE_CXX_COMPILER $MINGW-g++-posix)
set(CMAKE_RC_COMPILER $MINGW-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$MINGW)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)"

RECIPE="qt6-base $QT_DEB_VERSION
g++-mingw-w64-x86-64-posix $(pkg_version g++-mingw-w64-x86-64-posix)
mingw-w64-x86-64-dev $(pkg_version mingw-w64-x86-64-dev)
$QT_CONFIGURE_OPTIONS
$TOOLCHAIN"
KEY=$(printf '%s' "$RECIPE" | sha256sum | cut -c1-12)
DIR=$CACHE_ROOT/qt-$QT_VERSION-mingw64-$KEY
PREFIX=$DIR/prefix

case "${1:-}" in
  prefix) echo "$PREFIX"; exit 0 ;;
  build) ;;
  *) echo "usage: $0 prefix|build" >&2; exit 2 ;;
esac

if [ "$QT_DEB_VERSION" = none ] || [ -z "$HOST_CMAKE_DIR" ]; then
  echo "windows-qt.sh: the host Qt (qt6-base-dev) is not installed" >&2
  exit 1
fi

mkdir -p "$DIR"
# One build at a time; a second caller waits and then finds it done.
exec 9>"$DIR/lock"
flock 9

if [ -f "$DIR/complete" ]; then
  echo "Qt $QT_VERSION for Windows: cached in $PREFIX ($(cat "$DIR/complete"))"
  exit 0
fi

echo "Qt $QT_VERSION for Windows: not in the cache; building it once into $DIR"
echo "  (about 15 minutes on 2 idle cores; the log is $DIR/build.log)"
printf '%s\n' "$RECIPE" >"$DIR/recipe.txt"
started=$(date +%s)
WORK=$DIR/work
rm -rf "$WORK" "$PREFIX"
mkdir -p "$WORK"
LOG=$DIR/build.log
: >"$LOG"

step() { echo "  $(date +%H:%M:%S) $*"; echo "== $*" >>"$LOG"; }
fail() {
  echo "windows-qt.sh: $1 failed; the end of $LOG:" >&2
  tail -n 30 "$LOG" >&2
  exit 1
}

# apt-get source with a private sources list, state and cache, made from this
# machine's own Debian entries turned into deb-src, so that the system's apt
# configuration and lists stay as they are.
step "fetching the source package qt6-base $QT_DEB_VERSION"
APT=$WORK/apt
private_apt_config "$APT"
(
  cd "$WORK"
  export APT_CONFIG="$APT/apt.conf"
  apt-get update &&
  apt-get source --download-only "qt6-base=$QT_DEB_VERSION" &&
  dpkg-source -x qt6-base_*.dsc src
) >>"$LOG" 2>&1 || fail "fetching the source"

step "configuring (mingw-w64, static)"
printf '%s\n' "$TOOLCHAIN" >"$DIR/toolchain.cmake"
mkdir -p "$WORK/build"
# shellcheck disable=SC2086 # the options are words
(
  cd "$WORK/build" &&
  ../src/configure -prefix "$PREFIX" -qt-host-path /usr $QT_CONFIGURE_OPTIONS -- \
    -G Ninja -DCMAKE_TOOLCHAIN_FILE="$DIR/toolchain.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR="$HOST_CMAKE_DIR"
) >>"$LOG" 2>&1 || fail "configuring Qt"

step "building with $JOBS jobs"
cmake --build "$WORK/build" --parallel "$JOBS" >>"$LOG" 2>&1 || fail "building Qt"

step "installing"
cmake --install "$WORK/build" >>"$LOG" 2>&1 || fail "installing Qt"

rm -rf "$WORK"
took=$(( $(date +%s) - started ))
summary="built $(date -u +%Y-%m-%d) in $((took / 60)) min $((took % 60)) s with $JOBS jobs, $(du -sh "$PREFIX" | cut -f1) installed"
echo "$summary" >"$DIR/complete"
echo "Qt $QT_VERSION for Windows: $summary, in $PREFIX"
