#!/bin/sh
# flush-order.sh TEST_BINARY
# Watches the system calls of one save of a script and of the configuration
# (a test that runs them on the real disk): every file created exclusively
# and then renamed over another must be flushed (fsync) before the rename,
# and its directory flushed after it. Skipped (exit 77) where strace is
# missing or may not trace.
set -u
binary=$1
test=GameDirectory.newFilesAreFlushedBeforeTheRenameAndTheDirectoryAfter
if ! command -v strace >/dev/null 2>&1; then
  echo "skipped: strace is missing"; exit 77
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# LeakSanitizer cannot work under a tracer.
if ! ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
     strace -qq -e trace=openat,close,fsync,fdatasync,renameat,renameat2 -o "$log" \
     "$binary" --gtest_filter="$test" >/dev/null 2>&1; then
  if ! strace -qq -o /dev/null true 2>/dev/null; then
    echo "skipped: strace may not trace here"; exit 77
  fi
  echo "the test itself failed under strace"; exit 1
fi
awk '
  # Takes the descriptor a call returned, or -1.
  function result(line) { sub(/.*= /, "", line); return line + 0 }
  function first(line) { sub(/^[a-z0-9]*\(/, "", line); sub(/,.*/, "", line); sub(/\).*/, "", line); return line }
  function quoted(line, n,   parts) { split(line, parts, "\""); return parts[2 * n] }
  /^openat\(/ && /O_EXCL/ && result($0) >= 0 {
    fd = result($0); name[fd] = quoted($0, 1); synced[name[fd]] = 0; created++; next
  }
  /^(fsync|fdatasync)\(/ {
    fd = first($0)
    if (fd in name) synced[name[fd]] = 1
    for (n in pending) if (pending[n] == fd) { flushed++; delete pending[n] }
    next
  }
  /^close\(/ { delete name[first($0)]; next }
  /^renameat2?\(/ && result($0) == 0 {
    from = quoted($0, 1)
    if (!(from in synced)) next
    if (!synced[from]) { print "renamed before it was flushed: " from; bad = 1 }
    pending[from] = first($0); renamed++; next
  }
  END {
    for (n in pending) { print "directory not flushed after renaming " n; bad = 1 }
    printf "%d files created, %d renamed, %d directories flushed after\n", created, renamed, flushed
    if (renamed < 2) { print "expected the script and the configuration to be renamed"; bad = 1 }
    exit bad
  }
' "$log"
