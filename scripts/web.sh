#!/usr/bin/env bash
# Velvik in the browser: builds the site with Debian's Emscripten into build-web/site/ (static
# files only), serves it, or tests it in headless Chromium.
#   scripts/web.sh build   builds the site
#   scripts/web.sh         builds it and serves it at http://127.0.0.1:8080/ until stopped
#   scripts/web.sh test    builds it and drives it through a game in headless Chromium
# Installs what is missing (Debian 12, apt; the tests' npm packages with npm ci, pinned in
# web/package-lock.json).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
wat=${1:-serve}
uit=$here/build-web
site=$uit/site

source "$here/scripts/pakketten.sh"
pakketten=(emscripten python3 fluidsynth timgm6mb-soundfont opus-tools librsvg2-bin)
[ "$wat" = test ] && pakketten+=(chromium fonts-liberation2)
installeer_ontbrekende web "${pakketten[@]}"
# Node comes with Debian's Emscripten; npm only when no Node of its own brought one.
command -v npm >/dev/null || installeer_ontbrekende web npm
# Debian's Emscripten finds its JavaScript modules there when /usr/bin/node is a newer Node.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

bouw() {
  local cmake=(-DCMAKE_BUILD_TYPE=Release)
  command -v ccache >/dev/null && cmake+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  echo "web: building the site with Emscripten in $uit/"
  emcmake cmake -S "$here/web" -B "$uit/cmake" "${cmake[@]}" >/dev/null
  cmake --build "$uit/cmake" -j "$(nproc)"

  rm -rf "$site.nieuw"
  mkdir -p "$site.nieuw/Beeld" "$site.nieuw/Geluid"
  cp "$here"/web/site/*.html "$here"/web/site/*.js "$here"/web/site/*.css "$here"/web/site/*.webmanifest "$site.nieuw/"
  cp "$uit"/cmake/velvik-spel.{js,wasm} "$uit"/cmake/tools/velvik-analyse.{js,wasm} "$site.nieuw/"
  cp "$here"/Beeld/*.gif "$site.nieuw/Beeld/"
  cp "$here/packaging/velvik.svg" "$site.nieuw/velvik.svg"
  for maat in 192 512; do
    rsvg-convert -w "$maat" -h "$maat" "$here/packaging/velvik.svg" -o "$site.nieuw/velvik-$maat.png"
  done
  python3 "$here/web/bouw/schermteksten.py" "$here" "$site.nieuw/schermteksten.js"
  python3 "$here/web/bouw/vensternamen.py" "$here/game/venster.h" "$site.nieuw/vensternamen.js"

  # The tune, rendered once by FluidSynth with the General MIDI SoundFont and kept small as Opus.
  local deuntje=$uit/daysof49.opus
  if [ ! -s "$deuntje" ] || [ "$here/Geluid/daysof49.mid" -nt "$deuntje" ]; then
    local font=/usr/share/sounds/sf2/default-GM.sf2
    fluidsynth -q -n -i -g 0.6 -r 48000 -F "$uit/daysof49.wav" "$font" "$here/Geluid/daysof49.mid" >/dev/null 2>&1
    opusenc --quiet --bitrate 64 "$uit/daysof49.wav" "$deuntje"
    rm -f "$uit/daysof49.wav"
  fi
  cp "$deuntje" "$site.nieuw/Geluid/"

  # The service worker keeps every file but the tune (kept when first played) and the bench.
  local lijst versie
  lijst=$(cd "$site.nieuw" && find . -type f ! -path './Geluid/*' ! -name 'bench*' ! -name 'velvik-analyse.*' ! -name sw.js |
    sed 's|^\./||' | sort | python3 -c 'import json,sys; print(json.dumps(["./"] + [l.strip() for l in sys.stdin]))')
  versie=$(cd "$site.nieuw" && find . -type f ! -name sw.js | sort | xargs sha256sum | sha256sum | cut -c1-16)
  python3 - "$site.nieuw/sw.js" "$versie" "$lijst" <<'EOF'
import sys
pad, versie, lijst = sys.argv[1:]
tekst = open(pad, encoding="utf-8").read()
assert "['@BESTANDEN@']" in tekst and "@VERSIE@" in tekst, pad + ": placeholders missing"
tekst = tekst.replace("@VERSIE@", versie).replace("['@BESTANDEN@']", lijst)
open(pad, "w", encoding="utf-8").write(tekst)
EOF
  rm -rf "$site"
  mv "$site.nieuw" "$site"
  echo "web: site in $site ($(du -sb "$site" | cut -f1) bytes)"
}

case "$wat" in
  build)
    bouw ;;
  serve)
    bouw
    exec node "$here/web/bouw/serveer.mjs" "$site" 8080 ;;
  test)
    bouw
    (cd "$here/web" && npm ci --no-audit --no-fund --loglevel=error)
    echo "web: playing the site in headless Chromium (a minute or two; each test reports as it ends)"
    PUPPETEER_SKIP_DOWNLOAD=1 node "$here/web/tests/browsertest.mjs" "$site" ;;
  *)
    echo "usage: scripts/web.sh [build|serve|test]" >&2
    exit 2 ;;
esac
