#!/usr/bin/env bash
# Builds Velvik and starts the game.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$here/scripts/setup.sh" "$here/build"
if [ -x "$here/build/ui/velvik" ]; then
  exec "$here/build/ui/velvik"
fi
# Until the game window is built, show the engine on the initial position.
exec "$here/build/tools/velvik-analyse" zetten start
