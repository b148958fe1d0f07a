#!/usr/bin/env bash
# Installs the Debian packages that are missing: those that building and running the two
# programs need, and with --tests also those of the tests, the benchmarks and the fuzz targets
# (./test.sh asks for them). As root it runs apt-get; otherwise it prints the command to run
# and fails.
#   tools/install-deps.sh [--tests]
set -euo pipefail
# Building and running: the compiler and CMake, the terminal library, the command-line and
# JSON headers of tarvolin-calc, the map pictures' decoder and encoder, librsvg with cairo that
# draws every map's PNG from its SVG, the country file the starter database is made from, the
# day and night pictures, hamlib for the rotator, lld, which lays out the full-screen program's
# code in the order it runs, and the time-zone database the DX's local time comes from.
packages=(cmake g++ libncurses-dev ncurses-base ncurses-bin libcli11-dev nlohmann-json3-dev libturbojpeg0-dev
          libpng-dev librsvg2-dev hamradio-files xplanet-images libhamlib-dev lld tzdata)
# Tests, benchmarks and fuzzing: GoogleTest, Google Benchmark, the SVG reader of the chart tests,
# tmux and libfaketime for the acceptance tests, hamlib's utilities, clang and its sanitizer
# runtime for the fuzz targets, man and groff for the man pages, bash-completion for the
# completion, util-linux for unshare, clang-format and clang-tidy for the style checks.
test_packages=(libgtest-dev libbenchmark-dev libexpat1-dev tmux faketime libhamlib-utils clang-14 libclang-rt-14-dev
               man-db groff bash-completion util-linux clang-format-14 clang-tidy-14)
case ${1:-} in
  --tests) packages+=("${test_packages[@]}") ;;
  "") ;;
  *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}" >/dev/null
