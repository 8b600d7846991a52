#!/usr/bin/env bash
# Velvik in the browser: builds the site with Debian's Emscripten into build-web/site/ (static
# files only), serves it, or tests it in headless Chromium.
#   scripts/web.sh build               builds the site
#   scripts/web.sh [serve] [--port N]  builds it and serves it at http://127.0.0.1:N/ (8080
#                                      unless told) until stopped
#   scripts/web.sh test                builds it and drives it through a game in headless
#                                      Chromium
# The site is a target (velvik_site) of the top-level CMake project configured with
# Emscripten's toolchain in build-web/.
# Installs what is missing (Debian 12, apt; the tests' npm packages with npm ci, pinned in
# web/package-lock.json).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
gebruik() {
  echo "usage: scripts/web.sh [build|serve|test] [--port N]" >&2
  exit 2
}
wat=serve
poort=8080
while [ $# -gt 0 ]; do
  case "$1" in
    build | serve | test) wat=$1 ;;
    --port) [ $# -ge 2 ] || gebruik; poort=$2; shift ;;
    --port=*) poort=${1#--port=} ;;
    *) gebruik ;;
  esac
  shift
done
[[ "$poort" =~ ^[0-9]+$ ]] && [ "$poort" -ge 1 ] && [ "$poort" -le 65535 ] || {
  echo "web: --port wants a port number from 1 to 65535, not '$poort'" >&2
  exit 2
}
uit=$here/build-web
site=$uit/site

source "$here/scripts/pakketten.sh"
pakketten=(emscripten python3 fluidsynth timgm6mb-soundfont opus-tools librsvg2-bin brotli gzip)
[ "$wat" = test ] && pakketten+=(chromium fonts-liberation2)
installeer_ontbrekende web "${pakketten[@]}"
# Node comes with Debian's Emscripten; npm only when no Node of its own brought one.
command -v npm >/dev/null || installeer_ontbrekende web npm
# Debian's Emscripten finds its JavaScript modules there when /usr/bin/node is a newer Node.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

bouw() {
  local cmake=(-DCMAKE_BUILD_TYPE=Release -DVELVIK_GUI=OFF)
  command -v ccache >/dev/null && cmake+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  echo "web: building the site with Emscripten in $uit/"
  # An older build kept its CMake build in build-web/cmake/; the project now builds in
  # build-web/ itself.
  rm -rf "$uit/cmake" "$uit/daysof49.opus"
  emcmake cmake -S "$here" -B "$uit" "${cmake[@]}" >/dev/null
  cmake --build "$uit" -j "$(nproc)"
  echo "web: site in $site ($(du -sb "$site" | cut -f1) bytes)"
}

case "$wat" in
  build)
    bouw ;;
  serve)
    bouw
    exec node "$here/web/bouw/serveer.mjs" "$site" "$poort" ;;
  test)
    bouw
    (cd "$here/web" && npm ci --no-audit --no-fund --loglevel=error)
    echo "web: playing the site in headless Chromium (a minute or two; each test reports as it ends)"
    PUPPETEER_SKIP_DOWNLOAD=1 node "$here/web/tests/browsertest.mjs" "$site" ;;
  *)
    gebruik ;;
esac
