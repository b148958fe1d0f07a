#!/usr/bin/env bash
# cmake --install into a temporary prefix: every file is there, the installed programs run from
# there (and find their installed data), the man pages render without warnings, and the man
# page and the bash completion name every subcommand and global option tarvolin-calc has.
# Usage: install_test.sh BUILD-DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

version=$("$build/tarvolin" --version)
# One version: the package's changelog names the project's.
package=$(sed -n '1s/^tarvolin (\([^)]*\)-[0-9]*).*/\1/p' "$source_dir/debian/changelog")
[ "tarvolin $package" = "$version" ] || fail "debian/changelog names $package, tarvolin --version says $version"
for file in bin/tarvolin bin/tarvolin-calc share/tarvolin/starter/Dx.dat share/tarvolin/starter/images/earth.jpg \
            share/tarvolin/starter/images/night.jpg share/man/man1/tarvolin.1 share/man/man1/tarvolin-calc.1 \
            share/bash-completion/completions/tarvolin-calc share/bash-completion/completions/tarvolin \
            share/doc/tarvolin/README.md share/doc/tarvolin/LICENSE; do
  [ -f "$prefix/$file" ] || fail "$file not installed"
done
[ -x "$prefix/bin/tarvolin" ] && [ -x "$prefix/bin/tarvolin-calc" ] || fail "programs not executable"
# Every picture and document the installed README names is installed beside it.
for link in $(grep -o '](docs/[^)]*)' "$prefix/share/doc/tarvolin/README.md" | sed 's/^](//; s/)$//'); do
  [ -f "$prefix/share/doc/tarvolin/$link" ] || fail "the installed README links to $link, which is not installed"
done
# An installed tarvolin reaches the rotator: a static one through its twin in libexec.
rotator_error=$("$prefix/bin/tarvolin" --rotator 1 --dir "$work/rotator" </dev/null 2>&1 >/dev/null || true)
case "$rotator_error" in *"--rotator needs"*) fail "installed tarvolin --rotator: $rotator_error" ;; esac
cmp -s "$prefix/share/tarvolin/starter/Dx.dat" "$build/starter/Dx.dat" || fail "installed Dx.dat is not the starter database"

# The installed programs, in an empty directory with a home of their own.
mkdir "$work/home" "$work/cwd"
cd "$work/cwd"
export HOME=$work/home
unset TARVOLIN_DIR XDG_DATA_HOME
[ "$("$prefix/bin/tarvolin" --version)" = "$version" ] || fail "installed tarvolin --version"
calc_version=$("$prefix/bin/tarvolin-calc" --version)
[ "${calc_version%%$'\n'*}" = "tarvolin-calc ${version#tarvolin }" ] || fail "tarvolin-calc --version"
case ${calc_version#*$'\n'} in
  "Country file: "*) ;;
  *) fail "tarvolin-calc --version names no country file" ;;
esac
expected=$("$build/tarvolin-calc" bearing FN20 JO01)
[ "$("$prefix/bin/tarvolin-calc" bearing FN20 JO01)" = "$expected" ] || fail "installed bearing FN20 JO01"
grep -q "^S/P Bearing" <<<"$expected" || fail "bearing FN20 JO01 printed: $expected"
# The first command that needs the database gets the installed starter copy.
"$prefix/bin/tarvolin-calc" bearing FN20 @G | grep -q "^To: England" || fail "installed @G"
cmp -s "$HOME/.local/share/tarvolin/Dx.dat" "$prefix/share/tarvolin/starter/Dx.dat" || fail "the starter database was not copied"
# The maps fall back on the installed pictures when the shared ones are not there.
"$prefix/bin/tarvolin-calc" map --date 06-21 --year 2023 --time 20:00 --width 200 --pictures "$work/none" \
  --svg "$work/plain.svg" >/dev/null 2>"$work/err" || fail "map with --pictures of a missing folder"
grep -q "drawn without pictures" "$work/err" || fail "a missing --pictures folder is not told"
# Without the shared pictures (hidden under an empty file system in a mount namespace of the
# program's own, where this machine allows one) the map takes the installed copy.
if [ -d /usr/share/xplanet/images ] && unshare --mount --propagation private true 2>/dev/null; then
  unshare --mount --propagation private sh -c 'mount -t tmpfs none /usr/share/xplanet/images && exec "$@"' hide \
    "$prefix/bin/tarvolin-calc" map --date 06-21 --year 2023 --time 20:00 --width 200 --svg "$work/copy.svg" \
    >/dev/null 2>"$work/err" || fail "map without the shared pictures: $(cat "$work/err")"
  [ ! -s "$work/err" ] || fail "map without the shared pictures: $(cat "$work/err")"
  grep -q "NASA Visible Earth" "$work/copy.svg" || fail "the map did not take the installed pictures"
else
  echo "note: the installed pictures' fallback not tried (no mount namespace here)"
fi
[ "$(ls -A "$work/cwd")" = "map.svg" ] || [ -z "$(ls -A "$work/cwd")" ] || fail "files left in the current directory"

# The man pages: rendered by man, and by groff with every warning, without a word on stderr.
for page in tarvolin tarvolin-calc; do
  file=$prefix/share/man/man1/$page.1
  warnings=$(groff -ww -man -Tutf8 -z "$file" 2>&1) || fail "groff failed on $page.1"
  [ -z "$warnings" ] || fail "groff -ww on $page.1: $warnings"
  text=$(MANWIDTH=80 man -l "$file" 2>"$work/man-err") || fail "man -l $page.1"
  [ -s "$work/man-err" ] && fail "man -l $page.1: $(cat "$work/man-err")"
  grep -q "EXIT STATUS" <<<"$text" || fail "$page.1 has no EXIT STATUS"
  grep -q "TARVOLIN_DIR" <<<"$text" || fail "$page.1 does not name TARVOLIN_DIR"
done

# Every subcommand and global option of tarvolin-calc is in its man page and its completion.
calc_page=$(MANWIDTH=200 man -l "$prefix/share/man/man1/tarvolin-calc.1" 2>/dev/null)
completion=$prefix/share/bash-completion/completions/tarvolin-calc
help=$("$prefix/bin/tarvolin-calc" --help)
subcommands=$(sed -n '/^Subcommands:/,$p' <<<"$help" | awk 'NR > 1 && NF {print $1}')
options=$(sed -n '/^Options:/,/^$/p' <<<"$help" | grep -o -- '--[a-z-]*' | sort -u)
[ -n "$subcommands" ] && [ -n "$options" ] || fail "no subcommands or options in tarvolin-calc --help"
for word in $subcommands $options; do
  grep -q -- "$word" <<<"$calc_page" || fail "tarvolin-calc.1 does not name $word"
  grep -q -- "$word" "$completion" || fail "the completion does not offer $word"
done
for subcommand in $subcommands; do
  for option in $("$prefix/bin/tarvolin-calc" "$subcommand" --help | sed -n '/^Options:/,/^$/p' | grep -o -- '--[a-z-]*' | grep -vx -- --help | sort -u); do
    grep -q -- "$option" <<<"$calc_page" || fail "tarvolin-calc.1 does not name $subcommand $option"
    grep -E "^ *$subcommand\)" "$completion" | grep -q -- "$option" || fail "the completion of $subcommand does not offer $option"
  done
done
tarvolin_page=$(MANWIDTH=200 man -l "$prefix/share/man/man1/tarvolin.1" 2>/dev/null)
tarvolin_completion=$prefix/share/bash-completion/completions/tarvolin
for option in $("$prefix/bin/tarvolin" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -q -- "$option" <<<"$tarvolin_page" || fail "tarvolin.1 does not name $option"
  grep -q -- "$option" "$tarvolin_completion" || fail "the completion of tarvolin does not offer $option"
done

# The completion, run by bash: the subcommands, then the options of one.
if [ -f /usr/share/bash-completion/bash_completion ]; then
  complete_words() {
    bash -c 'source /usr/share/bash-completion/bash_completion; source "$0"; COMP_WORDS=("${@}"); COMP_CWORD=$(($# - 1));
             COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}; _tarvolin_calc; echo "${COMPREPLY[*]}"' "$completion" "$@"
  }
  complete_tarvolin() {
    bash -c 'source /usr/share/bash-completion/bash_completion; source "$0"; COMP_WORDS=("${@}"); COMP_CWORD=$(($# - 1));
             COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}; _tarvolin; echo "${COMPREPLY[*]}"' "$tarvolin_completion" "$@"
  }
  [ "$(complete_tarvolin tarvolin --ro)" = "--rotator --rotator-range" ] ||
    fail "completion of tarvolin --ro: $(complete_tarvolin tarvolin --ro)"
  [ "$(complete_tarvolin tarvolin --model i)" = "itu" ] || fail "completion of tarvolin --model i"
  [ "$(complete_words tarvolin-calc gr)" = "grid grayline grayline-path" ] || fail "completion of gr: $(complete_words tarvolin-calc gr)"
  [ "$(complete_words tarvolin-calc --km forecast --l)" = "--long" ] || fail "completion of forecast --l"
else
  fail "bash-completion is not installed (test.sh installs it)"
fi
echo "installed and run from $prefix"
