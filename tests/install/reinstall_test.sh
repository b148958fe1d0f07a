#!/usr/bin/env bash
# Installing into ~/.local, where share/tarvolin is the user's data directory itself, twice over
# a database the operator has edited: the second install leaves Dx.dat, Dx.BAK and the other
# data files as they were, and the programs never take the starter folder for a data directory.
# Usage: reinstall_test.sh BUILD-DIR
set -euo pipefail
# The folders an install makes are the user's alone to write, as the data directory must be.
umask 022
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

export HOME=$work/home
unset TARVOLIN_DIR XDG_DATA_HOME
mkdir -p "$HOME" "$work/cwd"
cd "$work/cwd"
prefix=$HOME/.local
data=$HOME/.local/share/tarvolin

cmake --install "$build" --prefix "$prefix" >/dev/null
[ -f "$prefix/share/tarvolin/starter/Dx.dat" ] || fail "no starter database in share/tarvolin/starter"
# The first command that needs the database copies the starter into the data directory.
"$prefix/bin/tarvolin-calc" bearing FN20 @G | grep -q "^To: England" || fail "first use of @G"
cmp -s "$data/Dx.dat" "$build/starter/Dx.dat" || fail "the first start did not copy the starter database"

# The operator edits the database (a record of their own at the end) and has a backup of it.
printf '%-134s' 'the operator'"'"'s own record' >>"$data/Dx.dat"
cp "$data/Dx.dat" "$data/Dx.BAK"
printf '"40.00 N.","75.00 W.","U","","4"\r\n' >"$data/Config.dat"
sum_before=$(cd "$data" && md5sum Dx.dat Dx.BAK Config.dat)

cmake --install "$build" --prefix "$prefix" >/dev/null
sum_after=$(cd "$data" && md5sum Dx.dat Dx.BAK Config.dat)
[ "$sum_before" = "$sum_after" ] || fail "the second install changed the data files: $sum_before / $sum_after"
"$prefix/bin/tarvolin-calc" bearing FN20 @G >/dev/null || fail "@G after the second install"
[ "$(cd "$data" && md5sum Dx.dat)" = "$(sed -n 1p <<<"$sum_before")" ] || fail "Dx.dat changed after the second install"

# The starter folder is no data directory.
for program in tarvolin tarvolin-calc; do
  words=("$prefix/bin/$program" --dir "$prefix/share/tarvolin/starter")
  [ "$program" = tarvolin-calc ] && words+=(bearing FN20 @G)
  status=0
  err=$("${words[@]}" </dev/null 2>&1 >/dev/null) || status=$?
  [ "$status" = 1 ] || fail "$program --dir the starter folder: status $status ($err)"
  case "$err" in *"is the folder of the installed starter database"*) ;; *) fail "$program --dir the starter folder: $err" ;; esac
done
echo "installed twice into $prefix; the data files stayed"
