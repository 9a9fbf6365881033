#!/bin/sh
# Makes every level of the game from its picture, and each pack's page layout
# with one slot per level, then checks them all with the line solver.
#   tools/levels/make_levels.sh [BUILD]     (from the repository's folder; BUILD defaults to build)
set -e
build=${1:-build}
# One level's slot on the level screen. Open (1) or closed (2, with its lock),
# the number (4) on open ones, three stars from 5, and the ring (3) that marks
# the newest open level.
body='FONT="data/share/font big.xml" FONT_TEXTURE="data/share/font big.png"'
slot="  <level size=\"160 160\">
    <GUI>
      <IMAGE ID=\"1\" TEXTURE=\"data/share/menus level_open.png\"><POSITION>0 -12</POSITION></IMAGE>
      <IMAGE ID=\"2\" TEXTURE=\"data/share/menus level_closed.png\"><POSITION>0 -12</POSITION>
        <CONTEXT><IMAGE ID=\"9\" TEXTURE=\"data/share/menus lock.png\"/></CONTEXT></IMAGE>
      <WLABEL ID=\"4\" $body TEXT=\"0\" FONT_COLOR=\"FF1D2F48\"><POSITION>0 -12</POSITION></WLABEL>
      <IMAGE ID=\"5\" TEXTURE=\"data/share/menus star.png\"><POSITION>-34 64</POSITION><SIZE>30 30</SIZE></IMAGE>
      <IMAGE ID=\"6\" TEXTURE=\"data/share/menus star.png\"><POSITION>0 64</POSITION><SIZE>30 30</SIZE></IMAGE>
      <IMAGE ID=\"7\" TEXTURE=\"data/share/menus star.png\"><POSITION>34 64</POSITION><SIZE>30 30</SIZE></IMAGE>
      <IMAGE ID=\"3\" TEXTURE=\"data/share/menus item_active.png\"><POSITION>0 -12</POSITION><SIZE>142 132</SIZE></IMAGE>
    </GUI>
    <property>
      <param key=\"gui_open\" value=\"1\"/>
      <param key=\"gui_close\" value=\"2\"/>
      <param key=\"gui_active\" value=\"3\"/>
      <param key=\"gui_number\" value=\"4\"/>
      <param key=\"gui_star\" value=\"5\"/>
    </property>
  </level>
"
for dir in tools/levels/pictures/*/; do
  pack=$(basename "$dir")
  mkdir -p "Resources/$pack/main"
  slots=""
  for picture in "$dir"*.txt; do
    level=$(basename "$picture" .txt)
    "$build/tools/levels/make_level" "$picture" "Resources/$pack/$level.xml"
    slots="$slots$slot"
  done
  {
    echo '<?xml version="1.0" encoding="utf-8"?>'
    echo "<!-- Made by tools/levels/make_levels.sh: one slot per level file of $pack, in file order. -->"
    echo '<pages cols="4" rows="2" interval_x="24" interval_y="24" pos="600 410" slide_rect="220 180 1010 640">'
    printf '%s' "$slots"
    echo '</pages>'
  } > "Resources/$pack/main/pages.xml"
done
"$build/tools/levels/check_level" Resources/pack*/*.xml Resources/tutorial*/*.xml
