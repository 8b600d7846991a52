#!/usr/bin/env bash
# Builds Velvik and runs every test: the house style of the C++ files, the JavaScript's format
# and lint (prettier and eslint, pinned in web/package-lock.json), then the core tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, then the whole suite (core, windows,
# sound, the install and the Debian package, the search's fingerprint, the browser edition in
# headless Chromium) in a normal build. Both builds treat a warning in the core as an error.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

# The style check needs clang-format; the package test checks the Debian package with the rest.
source "$here/scripts/pakketten.sh"
installeer_ontbrekende test clang-format dpkg-dev lintian desktop-file-utils appstream

# Every C++ file as clang-format writes it (.clang-format at the top).
cd "$here"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t bronnen < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t bronnen < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
clang-format --dry-run --Werror "${bronnen[@]}"
echo "test: ${#bronnen[@]} C++ files in the house style"

# The browser edition's JavaScript as prettier writes it (web/.prettierrc.json) and clean by
# eslint (web/eslint.config.mjs). Node and npm come with Debian's nodejs and npm.
command -v npm >/dev/null || installeer_ontbrekende test npm
(cd "$here/web" && npm ci --no-audit --no-fund --loglevel=error && npm run --silent lint)
echo "test: the JavaScript in web/ formatted and lint-free"

"$here/scripts/setup.sh" "$here/build-asan" -DVELVIK_GUI=OFF -DVELVIK_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=Debug -DVELVIK_WERROR=ON
(cd "$here/build-asan" && ctest -L core --output-on-failure -j "$jobs")

# The browser edition too (tests/web, label web): built with Emscripten, played in Chromium.
"$here/scripts/setup.sh" "$here/build" -DVELVIK_WERROR=ON -DVELVIK_WEB=ON
cd "$here/build" && ctest --output-on-failure -j "$jobs"
