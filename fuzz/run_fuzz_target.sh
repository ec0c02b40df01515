#!/usr/bin/env bash
# Runs one libFuzzer target for $FUZZ_SECONDS seconds (10 when unset). Its corpus starts as a
# copy of the starting inputs and keeps what the fuzzer learns from run to run; an input that
# breaks the target is left in the folder findings/ and the run fails.
# Arguments: the fuzz program, its work folder, a dictionary ('' for none), the starting inputs
# as a pattern of file names.
set -euo pipefail
program=$1
work=$2
dictionary=$3
seeds=$4
seconds=${FUZZ_SECONDS:-10}
name=$(basename "$program")
mkdir -p "$work/corpus" "$work/findings"
# shellcheck disable=SC2086  # the pattern is meant to expand
cp -n -- $seeds "$work/corpus/"

options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
         -artifact_prefix="$work/findings/")
[ -n "$dictionary" ] && options+=(-dict="$dictionary")
export LSAN_OPTIONS=suppressions=$(dirname "$0")/../tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "== $name: $seconds s, corpus $work/corpus"
before=$(find "$work/findings" -type f | wc -l)
if ! "$program" "${options[@]}" "$work/corpus" >"$work/log.txt" 2>&1; then
    tail -n 60 "$work/log.txt"
    if [ "$(find "$work/findings" -type f | wc -l)" -gt "$before" ]; then
        echo "FAIL - $name found an input that breaks it, kept in $work/findings/."
        echo "Once mended, add it to the target's seeds in tests/inputs/ to keep it a test."
    else
        echo "FAIL - $name did not run (log: $work/log.txt)."
    fi
    exit 1
fi
grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$work/log.txt"
echo "corpus: $(find "$work/corpus" -type f | wc -l) inputs;" \
     "coverage: $(grep -oE 'cov: [0-9]+' "$work/log.txt" | tail -n 1)"
