#!/usr/bin/env bash
# Runs clang-tidy-14 with the tree's .clang-tidy (naming, function complexity, program-wide
# variables) on the C++ files changed since this branch left main (tools/changed-sources.sh),
# on every one with --all, or on the files named. A header is checked through the source of the
# same name, and through every source that includes it. Needs build/compile_commands.json (the
# default preset). Exits 1 on any finding.
#   tools/tidy.sh [--all | FILE...]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${TARVOLIN_JOBS:-$(nproc)}
scope=()
case ${1:-} in
  --all) scope=(--all); shift ;;
  -*) echo "usage: $0 [--all | FILE...]" >&2; exit 2 ;;
esac
if [[ $# -gt 0 ]]; then
  files=("$@")
else
  mapfile -t files < <(tools/changed-sources.sh "${scope[@]}")
fi
if [[ ! -f build/compile_commands.json ]]; then
  echo "no build/compile_commands.json: configure first (cmake --preset default)" >&2
  exit 1
fi
# The sources to run on: the .cpp files named, and for a header its sources (found in a
# checkout or a release tarball alike).
mapfile -t project_sources < <(tools/source-files.sh | grep -E '\.cpp$')
sources=()
for file in "${files[@]}"; do
  case $file in
    *.cpp) sources+=("$file") ;;
    *.h)
      name=$(basename "$file")
      mapfile -t -O "${#sources[@]}" sources < <(printf '%s\n' "${project_sources[@]}" |
                                                   xargs grep -l -E "#include \"(.*/)?${name//./\\.}\"" || true
                                                 [[ -f ${file%.h}.cpp ]] && echo "${file%.h}.cpp") ;;
  esac
done
[[ ${#sources[@]} -eq 0 ]] && exit 0
mapfile -t sources < <(printf '%s\n' "${sources[@]}" | sort -u)
echo "clang-tidy: ${#sources[@]} sources, $jobs at a time"
log=$(mktemp)
status=0
printf '%s\n' "${sources[@]}" | xargs -P "$jobs" -n 4 clang-tidy-14 -p build --quiet >"$log" 2>&1 || status=$?
# Each finding once, though a header's may come from many sources.
grep -E '(error|warning): ' "$log" | sort -u || true
rm -f "$log"
if [[ $status -ne 0 ]]; then
  echo "clang-tidy found the faults above" >&2
  exit 1
fi
