#!/usr/bin/env bash
# ./run.sh in a build directory of its own builds all that cmake --install installs and the
# programs need: the install then works, and the built tarvolin reaches the rotator.
# Usage: run_script_test.sh
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

build=$work/build
TARVOLIN_BUILD_DIR=$build TARVOLIN_JOBS=${TARVOLIN_JOBS:-2} "$source_dir/run.sh" --version >"$work/out" 2>&1 ||
  fail "run.sh --version: $(cat "$work/out")"
grep -q "^tarvolin [0-9]" "$work/out" || fail "run.sh --version printed: $(cat "$work/out")"
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
  fail "cmake --install after run.sh: $(tail -n 5 "$work/install.log")"
# Every file the install names is there (the manifest lists what it wrote).
while read -r file; do
  [ -f "$file" ] || fail "$file not installed"
done <"$build/install_manifest.txt"
for file in bin/tarvolin bin/tarvolin-calc share/man/man1/tarvolin.1 share/bash-completion/completions/tarvolin-calc; do
  [ -f "$work/prefix/$file" ] || fail "$file not installed after run.sh"
done
[ -f "$build/starter/Dx.dat" ] || fail "run.sh did not make the starter database"
rotator_error=$("$build/tarvolin" --rotator 1 --dir "$work/rotator" </dev/null 2>&1 >/dev/null || true)
case "$rotator_error" in *"--rotator needs"*) fail "tarvolin --rotator after run.sh: $rotator_error" ;; esac
echo "run.sh built what the install needs"
