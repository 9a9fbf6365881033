#!/bin/sh
# Makes every level of the game from its picture, and each pack's page layout
# with one slot per level, then checks them all with the line solver.
#   tools/levels/make_levels.sh [BUILD]     (from the repository's folder; BUILD defaults to build)
set -e
build=${1:-build}
for dir in tools/levels/pictures/*/; do
  pack=$(basename "$dir")
  mkdir -p "Resources/$pack/main"
  slots=""
  for picture in "$dir"*.txt; do
    level=$(basename "$picture" .txt)
    "$build/tools/levels/make_level" "$picture" "Resources/$pack/$level.xml"
    slots="$slots  <level size=\"160 160\"/>
"
  done
  {
    echo '<?xml version="1.0" encoding="utf-8"?>'
    echo "<!-- Made by tools/levels/make_levels.sh: one slot per level file of $pack, in file order. -->"
    echo '<pages cols="4" rows="2" interval_x="24" interval_y="24" pos="512 400" slide_rect="64 200 960 620">'
    printf '%s' "$slots"
    echo '</pages>'
  } > "Resources/$pack/main/pages.xml"
done
"$build/tools/levels/check_level" Resources/pack*/*.xml Resources/tutorial*/*.xml
