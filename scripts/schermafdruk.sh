#!/usr/bin/env bash
# Takes the README's picture of the game: starts build/ui/velvik on a virtual screen, lets the
# intro pass, starts a game, plays a move against the computer and saves the screen.
#   scripts/schermafdruk.sh [OUT.png]      (needs xvfb, xdotool and imagemagick)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
uit=${1:-$here/docs/velvik.png}
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "schermafdruk: $tool ontbreekt (apt-get install xvfb xdotool imagemagick)" >&2; exit 2; }
done

scherm=:$(( 200 + RANDOM % 100 ))
Xvfb "$scherm" -screen 0 1280x840x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
instellingen=$(mktemp -d)
trap 'kill $spel $xvfb 2>/dev/null; rm -rf "$instellingen"; wait 2>/dev/null' EXIT
export DISPLAY=$scherm
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.2; done

# A fresh settings store, so the picture shows the first-run names.
XDG_CONFIG_HOME=$instellingen "$here/build/ui/velvik" >/dev/null 2>&1 & spel=$!
sleep 5   # the intro shows for three seconds

# Places inside the game window, in pixels from its top left (the menu bar above the board).
venster=$(xdotool search --onlyvisible --name "VELVIK" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$venster")"
echo "schermafdruk: venster $venster op $X,$Y" >&2
klik() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep "${3:-0.5}"; }
klik 660 243 1          # "Spel starten"
klik 424 371            # the light man on square 33 ...
klik 360 307 6          # ... one step forward to 44; the computer answers
xdotool mousemove $((X + 104)) $((Y + 179))   # hover over a dark man
sleep 0.5
import -window root "$uit"
echo "schermafdruk: $uit"
