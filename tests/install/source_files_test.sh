#!/usr/bin/env bash
# tools/source-files.sh in a release tarball (git archive of HEAD, no .git) lists the files the
# archive holds, as in the checkout, so that tools/build-deb.sh and the style checks work there.
# Usage: source_files_test.sh SOURCE-DIR; status 77 (skipped) outside a git checkout.
set -euo pipefail
source_dir=$(cd "$1" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
if ! git -C "$source_dir" rev-parse HEAD >/dev/null 2>&1; then
  echo "not a git checkout: no archive to make"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git -C "$source_dir" archive HEAD | tar -x -C "$work"
# A build tree in the tarball is not a source.
mkdir "$work/build"
touch "$work/build/CMakeCache.txt"
listed=$("$work/tools/source-files.sh") || fail "source-files.sh failed in the tarball"
expected=$(git -C "$source_dir" ls-tree -r --name-only HEAD | sort)
[ "$listed" = "$expected" ] || fail "in the tarball: $(diff <(echo "$expected") <(echo "$listed") | head -n 5)"
echo "the tarball lists its $(wc -l <<<"$expected") files"
