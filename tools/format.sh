#!/usr/bin/env bash
# Formats the C++ files with clang-format-14 and the tree's .clang-format. By default only the
# lines changed since this branch left main (and new files whole); with --all every file; or
# the files named, whole. With --check nothing is written: what is not formatted is shown, and
# the exit status is 1 when there is any. Where there is no main to compare with, the default
# is --all.
#   tools/format.sh [--check] [--all | FILE...]
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
all=false
while [[ $# -gt 0 ]]; do
  case $1 in
    --check) check=true ;;
    --all) all=true ;;
    -*) echo "usage: $0 [--check] [--all | FILE...]" >&2; exit 2 ;;
    *) break ;;
  esac
  shift
done
pattern='^(src|tools|tests|bench)/.*\.(cpp|h)$'
base=
if [[ $# -gt 0 ]]; then
  files=("$@")
elif $all || ! base=$(tools/changed-sources.sh --base) || [[ -z $base ]]; then
  base=
  mapfile -t files < <(tools/changed-sources.sh --all)
else
  # Whole files only for the new ones; the changed lines of the others below.
  mapfile -t files < <(git ls-files --others --exclude-standard | grep -E "$pattern" || true)
fi

failed=false
if [[ ${#files[@]} -gt 0 ]]; then
  if $check; then
    for file in "${files[@]}"; do
      if ! clang-format-14 --dry-run -Werror "$file" 2>/dev/null; then
        echo "not formatted: $file" >&2
        failed=true
      fi
    done
  else
    clang-format-14 -i "${files[@]}"
  fi
fi
if [[ -n $base ]]; then
  changed=(git-clang-format-14 --binary clang-format-14 --extensions cpp,h)
  where=("$base" -- src tools tests bench)
  if $check; then
    diff=$("${changed[@]}" --diff "${where[@]}" 2>&1 || true)
    if ! grep -qE '^(no modified files to format|clang-format did not modify any files)' <<<"$diff"; then
      echo "$diff" >&2
      echo "changed lines not formatted (above)" >&2
      failed=true
    fi
  else
    "${changed[@]}" --force "${where[@]}" >/dev/null
  fi
fi
if $failed; then
  echo "format them with: tools/format.sh$( $all && echo ' --all')" >&2
  exit 1
fi
$check && echo "clang-format: formatted"
exit 0
