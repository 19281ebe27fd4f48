#!/bin/sh
# Installs the build into a staging prefix and checks what a desktop and a
# user find there: every file in its place and nothing else, a desktop
# entry, metadata, file type and manual pages their own tools accept, icons
# that load at their sizes, and programs that run from the prefix.
#   check_install_tree.sh <cmake> <build dir> <work dir> <icon_check> <app id> <version>
set -u
cmake=$1 build=$2 work=$3 icon_check=$4 id=$5 version=$6
stage=$work/stage
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for tool in desktop-file-validate appstreamcli man update-mime-database rsvg-convert readelf; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is missing: make test installs it"; exit 1; }
done

rm -rf "$work" && mkdir -p "$work" || exit 1
"$cmake" --install "$build" --prefix "$stage" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }

# Every file, and only these.
sizes="16 32 48 64 128 256"
{
  echo bin/tavrimo
  echo bin/tavrimo-help
  echo share/tavrimo/TAVRIMO.HLP
  echo "share/applications/$id.desktop"
  echo "share/metainfo/$id.metainfo.xml"
  echo "share/mime/packages/$id.xml"
  for size in $sizes; do echo "share/icons/hicolor/${size}x$size/apps/$id.png"; done
  echo "share/icons/hicolor/scalable/apps/$id.svg"
  echo share/man/man1/tavrimo.1.gz
  echo share/man/man1/tavrimo-help.1.gz
  echo share/doc/tavrimo/copyright
  echo share/doc/tavrimo/changelog.gz
} | sort >"$work/expected"
(cd "$stage" && find . -type f -o -type l) | sed 's|^\./||' | sort >"$work/installed"
diff -u "$work/expected" "$work/installed" >"$work/files.diff" || { fail "installed files differ:"; cat "$work/files.diff"; }

for program in tavrimo tavrimo-help; do
  if readelf -d "$stage/bin/$program" 2>/dev/null | grep -Eq 'RPATH|RUNPATH'; then
    fail "bin/$program keeps a library search path: $(readelf -d "$stage/bin/$program" | grep -E 'RPATH|RUNPATH')"
  fi
done

# The desktop entry: valid, starting the installed program with the file
# it is given, with the icon and file type this prefix installs.
desktop=$stage/share/applications/$id.desktop
desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1
if [ $? -ne 0 ] || grep -Eq 'error|warning' "$work/desktop.log"; then
  fail "desktop-file-validate:"; cat "$work/desktop.log"
fi
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = "tavrimo %f" ] || fail "desktop entry: Exec=$(entry Exec)"
[ "$(entry Icon)" = "$id" ] || fail "desktop entry: Icon=$(entry Icon), not the installed $id"
mime_type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$stage/share/mime/packages/$id.xml")
[ -n "$mime_type" ] && [ "$(entry MimeType)" = "$mime_type;" ] \
  || fail "desktop entry: MimeType=$(entry MimeType), the file type installed is \"$mime_type\""

# The file type, as the desktop's MIME database takes it in.
mkdir -p "$work/mime/packages" && cp "$stage/share/mime/packages/$id.xml" "$work/mime/packages/"
XDG_DATA_DIRS=$work XDG_DATA_HOME=$work update-mime-database "$work/mime" >"$work/mime.log" 2>&1 || { fail "update-mime-database:"; cat "$work/mime.log"; }
[ -s "$work/mime.log" ] && { fail "update-mime-database complains:"; cat "$work/mime.log"; }
grep -q ":$mime_type:\*\.cfg\$" "$work/mime/globs2" 2>/dev/null || fail "the MIME database has no *.cfg glob for $mime_type"
grep -q "^$mime_type text/plain\$" "$work/mime/subclasses" 2>/dev/null || fail "$mime_type is not a kind of text/plain"

# The metadata: valid without the network, launching this desktop entry,
# stating this version.
metainfo=$stage/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net --explain "$metainfo" >"$work/metainfo.log" 2>&1 \
  || { fail "appstreamcli validate:"; cat "$work/metainfo.log"; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo: no launchable $id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo: no release $version"

# Manual pages: one for each program, rendered without a warning.
for program in tavrimo tavrimo-help; do
  page=$stage/share/man/man1/$program.1.gz
  MANWIDTH=80 man --warnings -l "$page" >"$work/$program.man" 2>"$work/$program.man.log"
  if [ $? -ne 0 ] || [ -s "$work/$program.man.log" ]; then
    fail "man -l $program.1.gz:"; cat "$work/$program.man.log"
  fi
  grep -Eq "^ *$program +- " "$work/$program.man" || fail "$program.1: no NAME line for $program"
done

# Icons: each size loads at that size; the scalable one renders.
set --
for size in $sizes; do set -- "$@" "$stage/share/icons/hicolor/${size}x$size/apps/$id.png" "$size"; done
rsvg-convert -w 256 -h 256 "$stage/share/icons/hicolor/scalable/apps/$id.svg" -o "$work/scalable.png" \
  || fail "the scalable icon does not render"
"$icon_check" "$@" "$work/scalable.png" 256 || fail "icons"

# The installed editor answers without a display.
quiet="env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
answer=$($quiet "$stage/bin/tavrimo" --version 2>"$work/version.log")
[ $? -eq 0 ] && [ "$answer" = "Tavrimo $version" ] || { fail "tavrimo --version: \"$answer\""; cat "$work/version.log"; }
$quiet "$stage/bin/tavrimo" --help >"$work/help.txt" 2>&1 && grep -q '\[file\]' "$work/help.txt" \
  || { fail "tavrimo --help:"; cat "$work/help.txt"; }

if [ "$failures" -ne 0 ]; then
  echo "$failures failures; the staged install is in $stage"
  exit 1
fi
echo "The install tree in $stage is complete and valid."
