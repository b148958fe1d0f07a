#!/usr/bin/env bash
# Builds the program and runs every test, in a normal build and in a sanitizer build, then runs
# each fuzz target for a short while (tools/fuzz.sh); the builds are CMakePresets.json's
# default, sanitize and fuzz (build/, build-sanitize/, build-fuzz/). After the normal build it
# checks the C++ files with clang-format (tools/format.sh) and clang-tidy (tools/tidy.sh): by
# default what changed since the branch left main, the whole tree with --all-checks or
# TARVOLIN_ALL_CHECKS=1 (and where there is no main to compare with). A failing test or check
# does not stop the run: the last line sums up the tests, "N passed, M failed", after the checks
# that failed, and the exit status is 1 when anything failed.
#   ./test.sh [--all-checks]
set -euo pipefail
cd "$(dirname "$0")"
all_checks=${TARVOLIN_ALL_CHECKS:-0}
case ${1:-} in
  --all-checks) all_checks=1 ;;
  "") ;;
  *) echo "usage: $0 [--all-checks]" >&2; exit 2 ;;
esac
tools/install-deps.sh --tests
jobs=${TARVOLIN_JOBS:-$(nproc)}

passed=0
failed=0
unfinished=()  # the runs that gave no count of their tests
failed_checks=()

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
run_counted build bash -c 'cmake --preset default >/dev/null && cmake --build --preset default -j "$1" &&
  ctest --preset default -j "$1"' _ "$jobs"

# The style checks, on the normal build's compile commands.
check_scope=()
[[ $all_checks == 1 ]] && check_scope=(--all)
tools/format.sh --check "${check_scope[@]}" || failed_checks+=("clang-format (tools/format.sh)")
TARVOLIN_JOBS=$jobs tools/tidy.sh "${check_scope[@]}" || failed_checks+=("clang-tidy (tools/tidy.sh)")

run_counted build-sanitize bash -c 'cmake --preset sanitize >/dev/null && cmake --build --preset sanitize -j "$1" &&
  ctest --preset sanitize -j "$1"' _ "$jobs"

run_counted build-fuzz tools/fuzz.sh

for name in "${unfinished[@]}"; do
  echo "$name: the tests did not run to their end (see above)"
done
for check in "${failed_checks[@]}"; do
  echo "failed check: $check"
done
echo "$passed passed, $failed failed"
[[ $failed -eq 0 && ${#unfinished[@]} -eq 0 && ${#failed_checks[@]} -eq 0 ]]
