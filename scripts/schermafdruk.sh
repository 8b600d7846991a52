#!/usr/bin/env bash
# Takes the README's picture of the game: starts build/ui/velvik on a virtual 1920 x 1080 screen
# (no window manager: the game fills the screen itself), lets the intro pass, starts a game,
# plays a move against the computer and saves the screen.
#   scripts/schermafdruk.sh [OUT.png]      (needs xvfb, xdotool and imagemagick)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
uit=${1:-$here/docs/velvik.png}
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "schermafdruk: $tool ontbreekt (apt-get install xvfb xdotool imagemagick)" >&2; exit 2; }
done

scherm=:$(( 200 + RANDOM % 100 ))
Xvfb "$scherm" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
instellingen=$(mktemp -d)
trap 'kill $spel $xvfb 2>/dev/null; rm -rf "$instellingen"; wait 2>/dev/null' EXIT
export DISPLAY=$scherm
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.2; done

# A fresh settings store and data folder, so the picture shows the first-run names and no game
# kept from an earlier run (whose question would stand over the board).
XDG_CONFIG_HOME=$instellingen/config XDG_DATA_HOME=$instellingen/data \
  "$here/build/ui/velvik" >/dev/null 2>&1 & spel=$!
sleep 5   # the intro shows for three seconds

# Places on the 1920 x 1080 screen as the scaled layout puts them: the board's squares are
# 121.5 pixels from (216, 32), "Spel starten" stands at (1452, 458).
vak() { echo $((216 + 243 * $1 / 2 + 61)) $((32 + 243 * $2 / 2 + 61)); }   # column, row
klik() { xdotool mousemove $1 $2 click 1; sleep "${3:-0.5}"; }
klik 1452 458 1             # "Spel starten"
klik $(vak 6 5)             # the light man on square 33 ...
klik $(vak 5 4) 6           # ... one step forward to 44; the computer answers
xdotool mousemove $(vak 1 2)   # hover over a dark man
sleep 0.5
import -window root "$uit"
echo "schermafdruk: $uit"
