#!/bin/sh
# run-unprivileged.sh TEST_BINARY GTEST_FILTER
# As root: runs the filtered tests as nobody (skipped, exit 77, when nobody
# cannot reach the binary or the fixtures). As anyone else: runs them as is,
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
as_nobody env TMPDIR="$tmp" TAVRIMO_EXPECT_UNPRIVILEGED=1 HOME="$tmp" "$binary" --gtest_filter="$filter"
rc=$?
rm -rf "$tmp"
exit $rc
