#!/usr/bin/env bash
# Runs one libFuzzer target for TARVOLIN_FUZZ_SECONDS (default 20) seconds.
#   run_fuzz_target.sh PROGRAM INPUTS WORK MAX_LEN
# INPUTS is tests/fuzz/<target>, whose corpus/ and crashes/ are read, never written; WORK keeps
# the inputs the runs find (they make the next run start further) and any failing input. Fails
# on a crash, a sanitizer report, a leak, an input that takes more than 2 s, or more than 2 GB.
set -euo pipefail
program=$1 inputs=$2 work=$3 max_len=$4
seconds=${TARVOLIN_FUZZ_SECONDS:-20}
target=$(basename "$inputs")
mkdir -p "$work/corpus" "$work/failures"
corpora=("$work/corpus")
for kept in "$inputs/corpus" "$inputs/crashes"; do
  [ -d "$kept" ] && corpora+=("$kept")
done
status=0
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$program" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=2048 -max_len="$max_len" \
  -print_final_stats=1 -artifact_prefix="$work/failures/" "${corpora[@]}" >"$work/log" 2>&1 || status=$?
grep -E '^(stat::number_of_executed_units|Done [0-9]+ runs)' "$work/log" || true
if [ "$status" -ne 0 ]; then
  tail -n 60 "$work/log"
  echo "fuzz target $target failed; its input is in $work/failures/." >&2
  echo "Keep it as a regression case: mkdir -p $inputs/crashes && cp $work/failures/<file> $inputs/crashes/" >&2
  exit 1
fi
