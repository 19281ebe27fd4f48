#!/bin/sh
# run-unprivileged.sh TEST_BINARY GTEST_FILTER
# As root: runs the filtered tests as nobody of the group nogroup (skipped,
# exit 77, when nobody cannot reach the binary or the fixtures), with a game
# directory of root's that the group may write. As anyone else: runs them as is,
# since they already lack root's privilege.
set -u
binary=$1
filter=$2
if [ "$(id -u)" != 0 ]; then
  exec env TAVRIMO_EXPECT_UNPRIVILEGED=1 "$binary" --gtest_filter="$filter"
fi
fixtures=$(cd "$(dirname "$0")/../fixtures" && pwd)
as_nobody() {
  setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
}
if ! command -v setpriv >/dev/null 2>&1; then
  echo "skipped: setpriv is missing"; exit 77
fi
if ! as_nobody test -x "$binary" || ! as_nobody test -r "$fixtures/wolfconfig_mp.cfg"; then
  echo "skipped: nobody cannot reach $binary or $fixtures"; exit 77
fi
tmp=$(mktemp -d)
chmod 1777 "$tmp"
# A game directory of root's that the group nogroup may write into: nobody
# saves there as a member of the group.
shared="$tmp/group-game"
mkdir "$shared"
cp "$fixtures/wolfconfig_mp.cfg" "$shared/wolfconfig_mp.cfg"
printf '// This script created by the Tavrimo\r\n// Coding:   Tavrimo Devs  --> devs@tavrimo.example\r\n// Graphics: Tavrimo Art   --> art@tavrimo.example\r\nset name ^1previous\r\nwait 10\r\n' >"$shared/wave.cfg"
chown -R root:nogroup "$shared"
chmod 2775 "$shared"
chmod 0664 "$shared/wolfconfig_mp.cfg" "$shared/wave.cfg"
as_nobody env TMPDIR="$tmp" TAVRIMO_EXPECT_UNPRIVILEGED=1 TAVRIMO_GROUP_GAME_DIR="$shared" HOME="$tmp" \
  "$binary" --gtest_filter="$filter"
rc=$?
rm -rf "$tmp"
exit $rc
