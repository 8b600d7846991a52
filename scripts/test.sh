#!/usr/bin/env bash
# Builds Velvik and runs every test: first the core tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the whole suite (core and windows) in a normal build.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

"$here/scripts/setup.sh" "$here/build-asan" -DVELVIK_GUI=OFF -DVELVIK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
(cd "$here/build-asan" && ctest -L core --output-on-failure -j "$jobs")

"$here/scripts/setup.sh" "$here/build"
cd "$here/build" && ctest --output-on-failure -j "$jobs"
