#!/usr/bin/env bash
# Builds the program and runs every test, in a normal build and in a sanitizer build, then runs
# each fuzz target for a short while (tools/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh --tests
jobs=${TARVOLIN_JOBS:-$(nproc)}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVOLIN_TESTS=ON -DTARVOLIN_BENCH=ON >/dev/null
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTARVOLIN_SANITIZE=ON -DTARVOLIN_TESTS=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs")

tools/fuzz.sh
