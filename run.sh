#!/usr/bin/env bash
# Builds the program when needed and runs it in its data directory.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/tools/install-deps.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j "$(nproc)" --target tarvolin >/dev/null
data="${XDG_DATA_HOME:-$HOME/.local/share}/tarvolin"
mkdir -p "$data"
cd "$data"
exec "$here/build/tarvolin"
