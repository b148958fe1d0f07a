#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# As root it runs apt-get; otherwise it prints the command to run and fails.
set -euo pipefail
packages=(cmake g++ libncurses-dev libhamlib-dev libhamlib-utils ncurses-base ncurses-bin tmux faketime libgtest-dev libbenchmark-dev hamradio-files libcli11-dev nlohmann-json3-dev libexpat1-dev libturbojpeg0-dev libpng-dev xplanet-images clang-14 libclang-rt-14-dev)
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
apt-get install -y -qq "${missing[@]}"
