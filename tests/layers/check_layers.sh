#!/bin/bash
# The layers as the sources include them, by the rules of the link graph: a file may include a
# project header only when a target that builds the file is the header's target or links it,
# directly or through others (a program's main.cpp is built twice, with and without the
# rotator, so one of them is enough). The graph is the build's own (build/layers.txt, written by
# cmake/TarvolinLayers.cmake), so every library and both programs are covered and a new link is
# a new rule. A header belongs to the target that builds the source of its name; a header with no
# source belongs to the targets that build the sources of its folder (or the nearest above).
# Usage: check_layers.sh SOURCE_DIR LAYERS_TABLE. Prints each include that crosses a layer and
# exits 1 when there is one.
set -u
table=$(realpath -- "$2") || exit 2
cd "$1" || exit 2
[[ -r $table ]] || { echo "no layer table $table" >&2; exit 2; }

declare -A folder_of links_of targets_of_source folder_targets
while read -r kind name value; do
  case $kind in
    target) folder_of[$name]=$value ;;
    links) links_of[$name]+=" $value" ;;
    source)
      targets_of_source[$value]+=" $name"
      [[ ${folder_targets[${value%/*}]:-} == *" $name"* ]] || folder_targets[${value%/*}]+=" $name" ;;
  esac
done <"$table"

# Every target a target reaches through its links, itself included.
declare -A reach
for target in "${!folder_of[@]}"; do
  seen=" $target " pending=("$target")
  while ((${#pending[@]})); do
    next=${pending[0]} pending=("${pending[@]:1}")
    for link in ${links_of[$next]:-}; do
      [[ $seen == *" $link "* ]] && continue
      seen+="$link " pending+=("$link")
    done
  done
  reach[$target]=$seen
done

# The targets a file belongs to: a source's own targets; a header goes with the source of its
# name, else with the targets of the nearest folder that has any.
owners() {
  local file=$1 folder
  if [[ $file == *.cpp ]]; then
    echo "${targets_of_source[$file]:-}"
    return
  fi
  if [[ -n ${targets_of_source[${file%.h}.cpp]:-} ]]; then
    echo "${targets_of_source[${file%.h}.cpp]}"
    return
  fi
  folder=$(dirname "$file")
  while [[ $folder == src/* && -z ${folder_targets[$folder]:-} ]]; do
    folder=$(dirname "$folder")
  done
  echo "${folder_targets[$folder]:-}"
}

status=0
declare -A owners_of
while IFS= read -r -d '' file; do
  owners_of[$file]=$(owners "$file")
  if [[ -z ${owners_of[$file]// /} ]]; then
    echo "$file belongs to no library or program"
    status=1
  fi
done < <(find src \( -name '*.h' -o -name '*.cpp' \) -print0)

while IFS= read -r line; do
  file=${line%%:*}
  included=$(sed -E 's/.*#include "([^"]*)".*/\1/' <<<"$line")
  if [[ $included != */* ]]; then
    continue # the build's own generated headers and the system's
  fi
  header=src/$included
  if [[ -z ${owners_of[$header]:-} ]]; then
    echo "$file includes $included, which no library exports"
    status=1
    continue
  fi
  allowed=0
  for target in ${owners_of[$file]}; do
    for owner in ${owners_of[$header]}; do
      [[ ${reach[$target]} == *" $owner "* ]] && allowed=1
    done
  done
  if ((!allowed)); then
    echo "$file includes $included, but${owners_of[$file]} link none of${owners_of[$header]}"
    status=1
  fi
done < <(find src \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 grep -H '^#include "' || true)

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
