#!/usr/bin/env bash
# Builds the Debian package from the working tree, a checkout or a release tarball (git archive),
# in one command, and checks it with lintian:
#   tools/build-deb.sh
# The packaging tools and the build dependencies are installed when missing (as root). The
# sources are copied to build-deb/, where dpkg-buildpackage writes build-deb/tarvolin_<version>-1_<arch>.deb.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out="$here/build-deb"
"$here/tools/install-deps.sh"
tools=(debhelper dpkg-dev devscripts lintian fakeroot)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# One version: the project's, which the package's changelog must name.
project=$(sed -n 's/^project(tarvolin VERSION \([0-9.]*\) .*/\1/p' "$here/CMakeLists.txt")
package=$(dpkg-parsechangelog -l "$here/debian/changelog" -S Version)
if [ "${package%-*}" != "$project" ]; then
  echo "build-deb.sh: debian/changelog names $package, the project is $project" >&2
  exit 1
fi

rm -rf "$out"
mkdir -p "$out/tarvolin-$project"
# The sources, from a checkout or from a release tarball alike.
(cd "$here" && tools/source-files.sh | while read -r file; do cp --parents -t "$out/tarvolin-$project" "$file"; done)
export DEB_BUILD_OPTIONS="parallel=${TARVOLIN_JOBS:-$(nproc)} ${DEB_BUILD_OPTIONS:-}"
(cd "$out/tarvolin-$project" && dpkg-buildpackage -us -uc -b) >"$out/build.log" 2>&1 || {
  tail -n 40 "$out/build.log" >&2
  echo "build-deb.sh: dpkg-buildpackage failed; the whole output is in $out/build.log" >&2
  exit 1
}
deb=$(ls "$out"/tarvolin_"$package"_*.deb)
lintian --fail-on error "$deb"
echo "$deb"
