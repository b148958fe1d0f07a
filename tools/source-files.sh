#!/usr/bin/env bash
# Prints the project's files, one a line, relative to its top: in a git checkout the tracked and
# the new files that are not ignored; in a tree without git (a release tarball, git archive)
# every file but the build trees'.
#   tools/source-files.sh
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
  git ls-files --cached --others --exclude-standard | while read -r file; do
    [[ -f $file ]] && echo "$file"
  done
else
  find . -path ./.git -prune -o -path './build*' -prune -o -type f -print | sed 's|^\./||' | sort
fi
