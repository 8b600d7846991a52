#!/usr/bin/env bash
# A normal run of the game says nothing on the console, here without a sound card and without
# a runtime folder (both of which the libraries under it complain about); with VELVIK_DEBUG=1
# those messages come through again.
#   stil.sh PROGRAM
set -uo pipefail
spel=${1:?program}
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT

# Runs the game for a few seconds (the intro, then the game window with its music) and keeps
# everything it prints.
draai() {
  env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$werk/config" \
    XDG_DATA_HOME="$werk/data" "$@" \
    timeout -s TERM 6 "$spel" >"$werk/uit" 2>&1
  local rc=$?
  [ $rc -eq 124 ] || { cat "$werk/uit"; echo "stil: the game stopped by itself ($rc)" >&2; exit 1; }
}

draai
if [ -s "$werk/uit" ]; then
  echo "stil: a normal run printed:" >&2; cat "$werk/uit" >&2; exit 1
fi
draai VELVIK_DEBUG=1
grep -q XDG_RUNTIME_DIR "$werk/uit" || { cat "$werk/uit"; echo "stil: VELVIK_DEBUG=1 shows nothing" >&2; exit 1; }
echo "stil: quiet, and VELVIK_DEBUG=1 shows $(wc -l <"$werk/uit") lines"
