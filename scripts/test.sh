#!/usr/bin/env bash
# Builds Velvik and runs every test, in phases, each with a heading:
#   1. every C++ file in the house style (clang-format);
#   2. the browser edition's JavaScript formatted and lint-free (prettier and eslint, pinned in
#      web/package-lock.json);
#   3. the core tests under AddressSanitizer and UndefinedBehaviorSanitizer, in a Debug build
#      (build-asan/);
#   4. the whole suite (core, windows, sound, the install and the Debian package, the search's
#      fingerprint) in a Release build (build/);
#   5. the browser edition, built with Emscripten and played in headless Chromium.
# Both builds treat every warning as an error.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
fase=0
kop() { fase=$((fase + 1)); printf '\n=== test %d/5: %s ===\n' "$fase" "$*"; }

# The style check needs clang-format; the package test checks the Debian package with the rest.
source "$here/scripts/pakketten.sh"
installeer_ontbrekende test clang-format dpkg-dev lintian desktop-file-utils appstream

kop "C++ files in the house style (clang-format)"
# Every C++ file as clang-format writes it (.clang-format at the top).
cd "$here"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t bronnen < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t bronnen < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
clang-format --dry-run --Werror "${bronnen[@]}"
echo "test: ${#bronnen[@]} C++ files in the house style"

kop "JavaScript formatted and lint-free (prettier, eslint)"
# The browser edition's JavaScript as prettier writes it (web/.prettierrc.json) and clean by
# eslint (web/eslint.config.mjs). Node and npm come with Debian's nodejs and npm.
command -v npm >/dev/null || installeer_ontbrekende test npm
(cd "$here/web" && npm ci --no-audit --no-fund --loglevel=error && npm run --silent lint)
echo "test: the JavaScript in web/ formatted and lint-free"

kop "core tests under AddressSanitizer and UndefinedBehaviorSanitizer (Debug, build-asan/)"
"$here/scripts/setup.sh" "$here/build-asan" -DVELVIK_GUI=OFF -DVELVIK_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=Debug -DVELVIK_WERROR=ON
(cd "$here/build-asan" && ctest -L core --output-on-failure -j "$jobs")

kop "every test but the browser's (Release, build/)"
"$here/scripts/setup.sh" "$here/build" -DCMAKE_BUILD_TYPE=Release -DVELVIK_WERROR=ON
(cd "$here/build" && ctest -LE web --output-on-failure -j "$jobs")

kop "the browser edition: built with Emscripten, played in headless Chromium"
VELVIK_ANALYSE="$here/build/tools/velvik-analyse" bash "$here/scripts/web.sh" test
