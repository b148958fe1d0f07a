#!/usr/bin/env bash
# Builds the program and runs every test, in a normal build and in a sanitizer build, then runs
# each fuzz target for a short while (tools/fuzz.sh). A failing test does not stop the run: the
# last line sums up all three, "N passed, M failed", and the exit status is 1 when any failed.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh --tests
jobs=${TARVOLIN_JOBS:-$(nproc)}

passed=0
failed=0
unfinished=()  # the runs that gave no count of their tests

# Adds the counts of ctest's summary line in the log ("97% tests passed, 3 tests failed out of 100").
count_tests() {
  local name=$1 log=$2 line
  line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)
  if [[ -z $line ]]; then
    unfinished+=("$name")
    return
  fi
  local failures total
  failures=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
  total=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$line")
  passed=$((passed + total - failures))
  failed=$((failed + failures))
}

# Runs a command with its output shown and kept, then counts its tests.
run_counted() {
  local name=$1 log
  shift
  log=$(mktemp)
  "$@" 2>&1 | tee "$log" || true
  count_tests "$name" "$log"
  rm -f "$log"
}

# A build that fails gives no count either, and the next build still runs.
run_counted build bash -c 'cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVOLIN_TESTS=ON -DTARVOLIN_BENCH=ON >/dev/null &&
  cmake --build build -j "$1" && cd build && ctest --output-on-failure -j "$1"' _ "$jobs"

run_counted build-sanitize bash -c 'cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTARVOLIN_SANITIZE=ON -DTARVOLIN_TESTS=ON >/dev/null &&
  cmake --build build-sanitize -j "$1" && cd build-sanitize &&
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$1"' _ "$jobs"

run_counted build-fuzz tools/fuzz.sh

for name in "${unfinished[@]}"; do
  echo "$name: the tests did not run to their end (see above)"
done
echo "$passed passed, $failed failed"
[[ $failed -eq 0 && ${#unfinished[@]} -eq 0 ]]
