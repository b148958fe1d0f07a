#!/usr/bin/env bash
# Makes src/app/tarvolin.order, the order of the wholly static tarvolin's code (lld's
# --symbol-ordering-file), from the program's own run of the terminal figures:
#   1. the functions the start runs, then those the figures' keys run, as valgrind's callgrind
#      names them (mangled), each once;
#   2. every processor's variant of the C library's string functions, which valgrind replaces
#      with its own, so that they never show in step 1;
#   3. where perf can count page faults (root), rounds of the figures on the program linked with
#      the list so far, adding each function whose first instruction fetch still faults, until
#      a round adds none (at most 8): what valgrind does not see of the start.
# It needs valgrind and dialog (the figures' peer), and perf for step 3; it rebuilds tarvolin.
#   tools/make-function-order.sh [BUILD-DIR]     (default: build)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
order="$here/src/app/tarvolin.order"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --build "$build" --target tarvolin tarvolin_terminal_figures >/dev/null
figures() { "$build/tarvolin_terminal_figures" --runs 1 --starts 1 --idle 1 --program "$1" >"$work/figures.log" 2>&1; }

cp "$build/tarvolin" "$work/tarvolin"
cat >"$work/profiled" <<SCRIPT
#!/bin/sh
exec valgrind -q --tool=callgrind --demangle=no --dump-instr=no --callgrind-out-file=$work/calls.%p $work/tarvolin "\$@"
SCRIPT
chmod +x "$work/profiled"
figures "$work/profiled" || { cat "$work/figures.log" >&2; exit 1; }
# The start's process ends first, then the one that takes the keys.
mapfile -t profiles < <(ls -tr "$work"/calls.*)
{
  for profile in "${profiles[@]}"; do grep -oP '^c?fn=\(\d+\) \K\S+' "$profile" | grep -v '^0x'; done
  nm --defined-only "$work/tarvolin" | awk '{print $3}' |
    grep -E '^__(mem(move|cpy|set|chr|cmp)|rawmemchr|str(len|cmp|ncmp|chr|rchr|chrnul|nlen|str|casecmp_l|ncpy|cpy)|stpcpy|wcs(len|nlen)|wmem(set|chr|cmp))[a-z0-9_]*_(sse|ssse|avx|evex)'
} | awk '!seen[$0]++' >"$work/order"
cp "$work/order" "$order"

if perf stat -e page-faults true >/dev/null 2>&1; then
  for round in 1 2 3 4 5 6 7 8; do
    cmake --build "$build" --target tarvolin >/dev/null
    cp "$build/tarvolin" "$work/tarvolin-round"
    # Under perf the figures may miss the last answer (the redraw after a change of size); the
    # faults until then are what counts.
    perf record -q -e page-faults -c 1 -d -a -o "$work/faults.data" -- \
      "$build/tarvolin_terminal_figures" --runs 1 --starts 1 --idle 1 --program "$work/tarvolin-round" \
      >/dev/null 2>&1 || true
    # An instruction fetch's fault has its address at the instruction.
    perf script -i "$work/faults.data" --no-demangle -F comm,ip,sym,addr --comm tarvolin-round 2>/dev/null |
      awk '$2 == $4 && $3 != "[unknown]" {print $3}' | awk '!seen[$0]++' | grep -vxF -f "$order" >"$work/new" || true
    [ -s "$work/new" ] || break
    cat "$work/new" >>"$order"
  done
fi
cmake --build "$build" --target tarvolin >/dev/null
echo "$order: $(wc -l <"$order") functions"
