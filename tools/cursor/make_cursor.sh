#!/bin/sh
# Remakes the cursor picture Resources/data/share/main/other/cursor.png.
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
c++ -O2 -std=c++20 -I"$root" -isystem /usr/include/stb "$here/make_cursor.cpp" "$root/tools/art/art.cpp" \
    -o "$work/make_cursor" -lm
mkdir -p "$root/Resources/data/share/main/other"
"$work/make_cursor" "$root/Resources/data/share/main/other/cursor.png"
