#!/bin/sh
# tavrimo.exe under Wine with its Windows platform plugin on a private X
# server: editor_smoke.exe composes a frame and saves it into a folder that
# holds a game configuration; then the bytes of the script and of the
# rewritten configuration are checked.
#   editor_smoke.sh <editor_smoke.exe> <tavrimo.exe> <configuration> <work folder>
set -eu
driver=$1 program=$2 fixture=$3 work=$4

rm -rf "$work"
main="$work/RTCW/Main"
mkdir -p "$main"
cp "$fixture" "$main/wolfconfig_mp.cfg"

# A prefix of its own: one whose desktop was started without a display
# (by the offscreen tests) would not show windows on this one.
export WINEPREFIX="$work/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
script_windows=$(wine winepath -w "$main/wave.cfg" 2>/dev/null | tr -d '\r')
program_windows=$(wine winepath -w "$program" 2>/dev/null | tr -d '\r')
# This Wine (64-bit only) leaves the prefix's Fonts folder empty; Windows
# always has MS Sans Serif, the editor's font, and Tahoma there.
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
wineserver -w

xvfb-run -a -s '-screen 0 1280x1024x24' \
  sh -c 'wine "$0" "$1" "$2"; status=$?; wineserver -w; exit $status' \
  "$driver" "$program_windows" "$script_windows"

status=0
check() {  # expected file, actual file
  if ! cmp -s "$1" "$2"; then
    echo "editor smoke: $(basename "$2") differs from what was expected"
    echo "expected:"; od -c "$1" | tail -n 12
    echo "written:"; od -c "$2" 2>/dev/null | tail -n 12 || echo "(no file)"
    status=1
  fi
}

printf '%s\r\n' \
  '// This script created by the Tavrimo' \
  '// Coding:   Tavrimo Devs  --> devs@tavrimo.example' \
  '// Graphics: Tavrimo Art   --> art@tavrimo.example' \
  'set name ^8Wo^1lf' \
  'wait 25' >"$work/expected-script"
check "$work/expected-script" "$main/wave.cfg"

# Every line kept, now ending in CR LF, and the key bound last.
{ sed 's/\r$//; s/$/\r/' "$fixture"; printf 'bind F3 "exec wave.cfg"\r\n'; } >"$work/expected-config"
check "$work/expected-config" "$main/wolfconfig_mp.cfg"

if [ -e "$main/wonfconfig_mp_tvm.cfg" ]; then
  echo "editor smoke: the temporary file was left behind"
  status=1
fi
exit $status
