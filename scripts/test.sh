#!/usr/bin/env bash
# Builds Velvik and runs every test: first the core tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the whole suite (core and windows) in a normal build.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

"$here/scripts/setup.sh" "$here/build-asan" -DVELVIK_GUI=OFF -DVELVIK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
(cd "$here/build-asan" && ctest -L core --output-on-failure -j "$jobs")

# The package test checks the Debian package with these tools.
checks=(dpkg-dev lintian desktop-file-utils appstream)
missing=()
for p in "${checks[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "test: installing ${missing[*]}"
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

"$here/scripts/setup.sh" "$here/build"
cd "$here/build" && ctest --output-on-failure -j "$jobs"
