#!/bin/sh
# Remakes the game's bitmap fonts (page images and descriptions) from the
# DejaVu faces of Debian's fonts-dejavu-core. Run from anywhere; the output
# goes to Resources/data/share/font/ and is committed with this script.
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out="$root/Resources/data/share/font"
ttf=/usr/share/fonts/truetype/dejavu
[ -f "$ttf/DejaVuSans.ttf" ] || { echo "fonts-dejavu-core is not installed (tools/install_deps.sh)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
c++ -O2 -std=c++20 -isystem /usr/include/stb "$here/make_bitmap_font.cpp" -o "$work/make_bitmap_font" -lm
mkdir -p "$out"

# name       TrueType file                 em size  page width  face written into the description
make() {
  "$work/make_bitmap_font" --ttf "$ttf/$2" --size "$3" --width "$4" --face "$5" --out "$out/$1"
}
make title   DejaVuSans-Bold.ttf            44 1024 "DejaVu Sans Bold 44"
make big     DejaVuSans-Bold.ttf            30 1024 "DejaVu Sans Bold 30"
make body    DejaVuSans.ttf                 22  512 "DejaVu Sans 22"
make small   DejaVuSans.ttf                 16  512 "DejaVu Sans 16"
make numbers DejaVuSansCondensed-Bold.ttf   18  512 "DejaVu Sans Condensed Bold 18"
