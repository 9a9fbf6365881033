#pragma once
// How the pack and level items show their state: the parts of an open, a
// closed and the newest open item, the star counts, the level number and the
// three stars, each part named in the item's properties by its GUI id.
#include <deque>

class ZCPagesItem;

namespace ZOR {
class ZC_GUI_OBJECT;
}

// The item's widget whose id the property names; null when the key is
// absent or no widget has that id.
ZOR::ZC_GUI_OBJECT* itemPart(ZCPagesItem& item, const char* key);

// Over the ordinary packs, in order.
void refreshPackItems(const std::deque<ZCPagesItem*>& packs);
// Over the current pack's levels, in order.
void refreshLevelItems(const std::deque<ZCPagesItem*>& levels);

// The star picture holds the empty star in its left half and the full one
// in its right: the image shows one half.
void showStarHalf(ZOR::ZC_GUI_OBJECT* image, bool full);
