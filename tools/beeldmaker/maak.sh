#!/usr/bin/env bash
# Draws the game's pictures again and puts them in place: ui/beelden/hand.png (compiled into the
# game), Beeld/velvik.wmf, and Beeld/Pwit.gif, Pzwart.gif and clown.gif (through ImageMagick,
# since Qt writes no GIF). Run by hand after changing beeldmaker.cpp; commit the results.
#   tools/beeldmaker/maak.sh [WORKFOLDER]     (previews stay in WORKFOLDER)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
werk=${1:-$(mktemp -d)}
mkdir -p "$werk" "$repo/ui/beelden" "$repo/Beeld"
command -v convert >/dev/null || { echo "maak.sh: ImageMagick (convert) ontbreekt" >&2; exit 1; }

cmake -S "$repo" -B "$werk/bouw" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$werk/bouw" --target velvik-beeldmaker -j 2 >/dev/null
QT_QPA_PLATFORM=offscreen "$werk/bouw/tools/velvik-beeldmaker" "$repo" "$werk"

# GIF holds 256 colours: the pictures are opaque and few-coloured enough that this shows no
# banding; -strip keeps dates out, so a run without changes leaves the files the same.
for naam in Pwit Pzwart clown; do
  convert "$werk/$naam.png" -alpha off -dither None -colors 255 -strip "$repo/Beeld/$naam.gif"
  echo "$repo/Beeld/$naam.gif"
done
echo "voorbeelden in $werk"
