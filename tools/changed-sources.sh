#!/usr/bin/env bash
# Prints the project's C++ files (sources and headers under src, tools, tests and bench) that
# differ from where this branch left main: committed since the merge base, staged, unstaged or
# new. With --all, or when there is no main to compare with (a clone without it), prints all of
# them. Deleted files are left out. --base prints only the commit compared with (nothing when
# there is none).
#   tools/changed-sources.sh [--all | --base]
set -euo pipefail
cd "$(dirname "$0")/.."
pattern='^(src|tools|tests|bench)/.*\.(cpp|h)$'
base=
if [[ ${1:-} != --all ]]; then
  for ref in main origin/main; do
    if base=$(git merge-base HEAD "$ref" 2>/dev/null); then break; fi
    base=
  done
fi
if [[ ${1:-} == --base ]]; then
  [[ -n $base ]] && echo "$base"
  exit 0
fi
if [[ -z $base ]]; then
  tools/source-files.sh
else
  { git diff --name-only "$base"; git ls-files --others --exclude-standard; }
fi | grep -E "$pattern" | sort -u | while read -r file; do
  [[ -f $file ]] && echo "$file"
done
