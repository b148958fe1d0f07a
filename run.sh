#!/usr/bin/env bash
# Builds the program when needed and runs it in its data directory.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/tools/install-deps.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j "$(nproc)" --target tarvolin tarvolin-starter >/dev/null
data="${XDG_DATA_HOME:-$HOME/.local/share}/tarvolin"
mkdir -p "$data"
# A first run gets the starter prefix database, unless a database or its backup (any case) is there.
starter="$here/build/starter/Dx.dat"
if [ -f "$starter" ] && [ -z "$(find "$data" -maxdepth 1 \( -iname 'dx.dat' -o -iname 'dx.bak' \) -print -quit)" ]; then
  cp -p "$starter" "$data/Dx.dat.new" && mv "$data/Dx.dat.new" "$data/Dx.dat"
fi
cd "$data"
exec "$here/build/tarvolin"
