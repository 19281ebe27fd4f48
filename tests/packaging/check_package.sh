#!/bin/sh
# Checks the Debian package: lintian finds no error, its dependencies come
# from the libraries the programs link, and its files are under /usr.
# Lists its files.
#   check_package.sh <package.deb>
set -u
deb=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

echo "== $deb"
dpkg-deb --info "$deb" control
echo "== its files"
dpkg-deb --contents "$deb"

echo "== lintian"
lintian --info "$deb" >"$deb.lintian" 2>&1
cat "$deb.lintian"
grep -q '^E: ' "$deb.lintian" && fail "lintian finds errors"

depends=$(dpkg-deb --field "$deb" Depends)
names=$(echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
  echo "$names" | grep -qxF "$library" || fail "Depends lacks $library: $depends"
done

# Everything under /usr; the desktop finds the entry's icon and metadata by its id.
files=$(dpkg-deb --contents "$deb" | awk '{print $6}')
outside=$(echo "$files" | grep -Ev '^\./(usr/?$|usr/)' | grep -v '^\./$')
[ -z "$outside" ] || fail "files outside /usr: $outside"
echo "$files" | grep -q '^\./usr/local' && fail "files under /usr/local"
id=$(echo "$files" | sed -n 's|^\./usr/share/applications/\(.*\)\.desktop$|\1|p')
[ -n "$id" ] || fail "no desktop entry"
for file in bin/tavrimo bin/tavrimo-help share/tavrimo/TAVRIMO.HLP share/man/man1/tavrimo.1.gz \
            "share/icons/hicolor/scalable/apps/$id.svg" "share/icons/hicolor/48x48/apps/$id.png" \
            "share/metainfo/$id.metainfo.xml" "share/mime/packages/$id.xml"; do
  echo "$files" | grep -qx "\./usr/$file" || fail "the package lacks /usr/$file"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "The package is sound."
