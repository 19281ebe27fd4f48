#!/bin/sh
# Runs each libFuzzer program for a bounded time, one after the other.
#   run-fuzzers.sh BUILD_DIR SECONDS TARGET...
# New interesting inputs go to BUILD_DIR/fuzz-work/<target> (the committed
# seeds are only read); crash, leak and timeout inputs are kept in
# fuzz/regressions/<target>/, which the corpus replay in `make test` runs too.
# Each run appends a line to BUILD_DIR/fuzz-log.txt.
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=$1
seconds=$2
shift 2

dict_of() {
  case $1 in
    name_document|coded_name_from_rtf) echo rtf ;;
    coded_name|game_name|script_reader) echo script ;;
    delay_value) echo delay ;;
    game_config|player_name) echo config ;;
    help_file) echo help ;;
  esac
}

# Small inputs run hundreds of times faster; the seeds past these lengths
# (16-bit name and keyword limits) are cut to them here and replayed whole by
# the tests. FUZZ_MAX_LEN=70000 explores those limits.
max_len_of() {
  if [ -n "${FUZZ_MAX_LEN:-}" ]; then echo "$FUZZ_MAX_LEN"; return; fi
  case $1 in
    delay_value) echo 512 ;;
    name_document|coded_name_from_rtf|game_config) echo 16384 ;;
    help_file) echo 1200000 ;;
    player_name) echo 1048576 ;;  # long lines: many commands cut at 1023 bytes
    *) echo 4096 ;;
  esac
}

status=0
for target in "$@"; do
  work="$build/fuzz-work/$target"
  kept="$here/regressions/$target"
  mkdir -p "$work" "$kept"
  echo "== $target: $seconds s"
  started=$(date +%s)
  "$build/fuzz/${target}_fuzzer" "$work" "$here/corpus/$target" \
    -dict="$here/dicts/$(dict_of "$target").dict" \
    -max_len="$(max_len_of "$target")" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$kept/" -print_final_stats=1 \
    >"$build/fuzz-$target.log" 2>&1
  rc=$?
  elapsed=$(($(date +%s) - started))
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-$target.log" | tail -1)
  echo "$(date -u +%Y-%m-%dT%H:%M:%SZ) $target seconds=$elapsed runs=${runs:-?} exit=$rc" >>"$build/fuzz-log.txt"
  if [ $rc -ne 0 ]; then
    echo "   finding: see $build/fuzz-$target.log and $kept/"
    tail -40 "$build/fuzz-$target.log"
    status=1
  else
    echo "   ${runs:-?} runs, corpus $(ls "$work" | wc -l) inputs"
  fi
done
exit $status
