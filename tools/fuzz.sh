#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz (clang, libFuzzer, ASan and UBSan) in build-fuzz/ (the
# fuzz preset) and runs every target for SECONDS (default 20), as many at once as there are cores.
#   tools/fuzz.sh [SECONDS]
# ./test.sh runs it with the default; a long run is e.g. tools/fuzz.sh 3600. Each run starts from
# what the runs before it found (build-fuzz/tests/fuzz/<target>/corpus). A failing input is left
# in build-fuzz/tests/fuzz/<target>/failures/; keep it under tests/fuzz/<target>/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
jobs=${TARVOLIN_JOBS:-$(nproc)}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
TARVOLIN_FUZZ_SECONDS="$seconds" ctest --preset fuzz -j "$jobs" --timeout $((seconds + 300))
