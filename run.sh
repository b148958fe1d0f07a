#!/usr/bin/env bash
# Builds the programs and everything cmake --install installs when needed, quietly, and runs the
# full-screen one with the arguments given. It finds its data directory as installed (see
# tarvolin --help); the converter's notes on the starter database are in
# build/starter/import-cty.log, the build's output in build/build.log. TARVOLIN_BUILD_DIR names
# another build directory, TARVOLIN_JOBS the build's jobs (default: nproc).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${TARVOLIN_BUILD_DIR:-$here/build}"
"$here/tools/install-deps.sh"
mkdir -p "$build"
log="$build/build.log"
if ! { cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build "$build" -j "${TARVOLIN_JOBS:-$(nproc)}" --target tarvolin-installable; } >"$log" 2>&1; then
  tail -n 30 "$log" >&2
  echo "run.sh: the build failed; the whole output is in $log" >&2
  exit 1
fi
echo "Built $("$build/tarvolin" --version) and tarvolin-calc in $build (its output in $log)"
exec "$build/tarvolin" "$@"
