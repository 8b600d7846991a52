#!/usr/bin/env bash
# Builds the game and starts it. The first time it installs what is missing and configures
# build/; then it builds only the game and what it reads beside itself (not the tests), so the
# window comes up as soon as the game is built, and a second start within seconds.
#   scripts/play.sh          builds the game and starts it
#   scripts/play.sh --all    builds every target first, the tests and velvik-analyse too
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
doelen=(--target velvik)
case "${1:-}" in
  "") ;;
  --all) doelen=() ;;
  *) echo "usage: scripts/play.sh [--all]" >&2; exit 2 ;;
esac

if [ ${#doelen[@]} -gt 0 ]; then
  echo "play: building the game in build/ (the first time takes a minute or two)"
else
  echo "play: building everything in build/, the tests too (the first time takes a few minutes)"
fi
if [ -f "$here/build/CMakeCache.txt" ]; then
  cmake --build "$here/build" "${doelen[@]}" -j "$(nproc)" >/dev/null ||
    "$here/scripts/setup.sh" "${doelen[@]}" "$here/build"
else
  "$here/scripts/setup.sh" "${doelen[@]}" "$here/build"
fi
echo "play: starting the game (build/ui/velvik)"
exec "$here/build/ui/velvik"
