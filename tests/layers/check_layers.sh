#!/bin/bash
# The layers as the sources include them: each folder may include only the folders below it.
# The libraries' links say the same for the code; this says it for the headers, which every
# library can reach. Usage: check_layers.sh SOURCE_DIR. Prints each include that crosses a
# layer and exits 1 when there is one.
set -u
cd "$1" || exit 2

# folder : the folders its files may include
rules=(
  "src/base:base"
  "src/numtext:base numtext"
  "src/files:base numtext files"
  "src/geo:base numtext geo"
  "src/sun:base numtext geo sun"
  "src/propagation:base numtext geo sun propagation"
  "src/prefixdb:base numtext files geo prefixdb"
  "src/cluster:base numtext geo sun propagation cluster"
  "src/logbook:base numtext files geo sun propagation prefixdb logbook"
)

status=0
for rule in "${rules[@]}"; do
  folder=${rule%%:*}
  allowed=" ${rule#*:} "
  while IFS= read -r line; do
    file=${line%%:*}
    included=$(sed -E 's/.*#include "([^"]*)".*/\1/' <<<"$line")
    root=${included%%/*}
    if [[ "$allowed" != *" $root "* ]]; then
      echo "$file includes $included"
      status=1
    fi
  done < <(find "$folder" \( -name '*.h' -o -name '*.cpp' \) -print0 |
           xargs -0 grep -H '^#include "[^"]*/' || true)
done

# The scripted terminal is for the tests, the fuzz targets and the benchmarks only.
while IFS= read -r file; do
  echo "$file includes the scripted terminal"
  status=1
done < <(grep -rl '^#include "ui/platform/scripted_platform.h"' src tools | grep -v '^src/ui/platform/scripted_platform')

# The terminal library only behind the curses terminal.
while IFS= read -r file; do
  echo "$file includes the terminal library"
  status=1
done < <(grep -rlE '^#include [<"](ncursesw/)?(n?curses|term)\.h[>"]' src tools | grep -v '^src/ui/platform/')
exit $status
