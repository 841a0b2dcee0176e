#!/usr/bin/env bash
# Runs the libFuzzer targets of a fuzz build (cmake -DPLENWICK_FUZZ=ON with
# clang) from the seed corpus in fuzz/corpus. Fails on the first finding.
# Usage: scripts/run-fuzzers.sh BUILD_FUZZ [RUNS_EACH | -max_total_time=SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?fuzz build folder}
budget=${2:-20000}
case "$budget" in
  -*) limit=("$budget") ;;
  *) limit=(-runs="$budget") ;;
esac
work=$(mktemp -d /tmp/plenwick-fuzz-XXXXXX)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitize/lsan.supp"
for target in settings_decoder settings_loader guide_kinds_text paint extension_file preset_names window \
  picture_finder; do
  case $target in
    guide_kinds_text) seeds=fuzz/corpus/guide_kinds ;;
    extension_file) seeds=fuzz/corpus/extension ;;
    preset_names) seeds=fuzz/corpus/preset_names ;;
    window) seeds=fuzz/corpus/window ;;
    picture_finder) seeds=fuzz/corpus/picture_finder ;;
    *) seeds=fuzz/corpus/settings ;;
  esac
  mkdir -p "$work/$target"
  echo "== $target"
  # A fresh corpus folder, so that the seeds in the repository stay as they are.
  status=0
  "$build/fuzz/${target}_fuzz" "${limit[@]}" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/$target-" "$work/$target" "$seeds" \
    >"$work/$target.log" 2>&1 || status=$?
  grep -E "^(stat::number_of_executed_units|stat::average_exec_per_sec|==[0-9]+==|SUMMARY)|runtime error" \
    "$work/$target.log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$work/$target.log" >&2
    echo "FAIL: $target found a fault; the input is in $work" >&2
    trap - EXIT
    exit 1
  fi
done
echo "fuzzers: no finding"
