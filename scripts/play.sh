#!/usr/bin/env bash
# Builds Velvik and starts the game. The first time it installs what is missing, configures and
# builds everything; once the build folder exists it only brings the game itself up to date,
# so a second start shows the intro within seconds.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ -f "$here/build/CMakeCache.txt" ]; then
  cmake --build "$here/build" --target velvik -j "$(nproc)" >/dev/null ||
    "$here/scripts/setup.sh" "$here/build"
else
  "$here/scripts/setup.sh" "$here/build"
fi
if [ -x "$here/build/ui/velvik" ]; then
  exec "$here/build/ui/velvik"
fi
# Until the game window is built, show the engine on the initial position.
exec "$here/build/tools/velvik-analyse" zetten start
