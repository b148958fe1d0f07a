#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz (clang, libFuzzer, ASan and UBSan) in build-fuzz/ and
# runs every target for SECONDS (default 20), as many at once as there are cores.
#   tools/fuzz.sh [SECONDS]
# ./test.sh runs it with the default; a long run is e.g. tools/fuzz.sh 3600. Each run starts from
# what the runs before it found (build-fuzz/tests/fuzz/<target>/corpus). A failing input is left
# in build-fuzz/tests/fuzz/<target>/failures/; keep it under tests/fuzz/<target>/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
jobs=${TARVOLIN_JOBS:-$(nproc)}
cmake -S . -B build-fuzz -DTARVOLIN_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$jobs"
(cd build-fuzz && TARVOLIN_FUZZ_SECONDS="$seconds" ctest --output-on-failure -j "$jobs" --timeout $((seconds + 300)))
