#!/usr/bin/env bash
# The Debian package as cpack builds it from the build tree: its name, its file list (the game
# with Beeld/ and Geluid/ in its own folder under /usr, the links, velvik-analyse, the desktop
# entry, the icons, the AppStream data, the documents, the manual pages), its dependencies, and
# what lintian, desktop-file-validate and appstreamcli say of it.
#   pakket.sh BUILD_DIR VERSION
set -euo pipefail
bouw=${1:?build folder}; versie=${2:?version}
for tool in cpack dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "pakket: $tool ontbreekt (scripts/test.sh installeert het)" >&2; exit 1; }
done
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
fout() { echo "pakket: $*" >&2; exit 1; }

(cd "$bouw" && cpack -G DEB -B "$werk" >"$werk/cpack.log" 2>&1) || { cat "$werk/cpack.log"; fout "cpack failed"; }
deb=$werk/velvik_${versie}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$werk"; fout "no $(basename "$deb")"; }

# The file list: every path the package holds, links with their targets.
dpkg-deb -c "$deb" | awk '{ p = $6; for (i = 7; i <= NF; ++i) p = p " " $i; print p }' >"$werk/lijst"
verwacht=(
  "./usr/games/velvik -> ../lib/velvik/velvik"
  ./usr/bin/velvik-analyse
  ./usr/lib/velvik/velvik
  ./usr/lib/velvik/Beeld/Pwit.gif
  ./usr/lib/velvik/Beeld/Pzwart.gif
  ./usr/lib/velvik/Beeld/clown.gif
  ./usr/lib/velvik/Beeld/velvik.wmf
  ./usr/lib/velvik/Geluid/daysof49.mid
  ./usr/lib/velvik/Lessen/lessen.txt
  ./usr/lib/velvik/Puzzels/puzzels.txt
  ./usr/share/applications/velvik.desktop
  ./usr/share/metainfo/nl.vorlak.velvik.metainfo.xml
  ./usr/share/icons/hicolor/scalable/apps/velvik.svg
  ./usr/share/doc/velvik/copyright
  ./usr/share/doc/velvik/changelog.gz
  ./usr/share/man/man6/velvik.6.gz
  ./usr/share/man/man1/velvik-analyse.1.gz
)
for maat in 16 22 24 32 48 64 128 256; do
  verwacht+=("./usr/share/icons/hicolor/${maat}x${maat}/apps/velvik.png")
done
for pad in "${verwacht[@]}"; do
  grep -qxF -- "$pad" "$werk/lijst" || { cat "$werk/lijst"; fout "missing from the package: $pad"; }
done
# Nothing outside /usr, and nothing from the build tree (tests, tools made by hand).
if grep -v '^\./$' "$werk/lijst" | grep -v '^\./usr/' | grep -q .; then fout "files outside /usr"; fi
if grep -Eq 'tests|beeldmaker|schermkijker|pictogram' "$werk/lijst"; then fout "build-only files packaged"; fi

# Each icon is the size its folder says.
dpkg-deb -x "$deb" "$werk/inhoud"
for maat in 16 48 256; do
  png=$werk/inhoud/usr/share/icons/hicolor/${maat}x${maat}/apps/velvik.png
  kop=$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ')
  [ "$kop" = " 0 0 0 $maat 0 0 0 $maat" ] || [ "$maat" -gt 255 ] || fout "icon $maat is$kop"
done

# Dependencies: the libraries the programs link, and a General MIDI SoundFont.
hangt=$(dpkg-deb -f "$deb" Depends)
for nodig in libqt6widgets6 libfluidsynth3 libc6 "fluid-soundfont-gm | timgm6mb-soundfont" qt6-translations-l10n; do
  [[ $hangt == *"$nodig"* ]] || fout "Depends lacks $nodig: $hangt"
done

# The package names the project's own home page and address, no placeholder.
for veld in Maintainer Homepage; do
  waarde=$(dpkg-deb -f "$deb" "$veld")
  [[ -n $waarde && $waarde != *example.* ]] || fout "$veld is a placeholder: '$waarde'"
done
[[ $(dpkg-deb -f "$deb" Maintainer) == *@vorlak.nl\>* ]] || fout "Maintainer is not a vorlak.nl address"

desktop-file-validate "$werk/inhoud/usr/share/applications/velvik.desktop"
appstreamcli validate --no-net "$werk/inhoud/usr/share/metainfo/nl.vorlak.velvik.metainfo.xml"
# lintian: no errors (warnings and notes are shown, not fatal), and both programs have their
# manual pages, which man reads without a complaint.
lintian --fail-on error "$deb" | tee "$werk/lintian" || fout "lintian reports errors"
if grep -E 'no-manual-page|manpage-has|manual-page' "$werk/lintian"; then
  fout "lintian finds fault with the manual pages"
fi
for pagina in man6/velvik.6.gz man1/velvik-analyse.1.gz; do
  uit=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$werk/inhoud/usr/share/man/$pagina" 2>&1 >/dev/null)
  [ -z "$uit" ] || fout "man warns on $pagina: $uit"
done
echo "pakket: $(basename "$deb") $(stat -c %s "$deb") bytes, $(wc -l <"$werk/lijst") entries"
