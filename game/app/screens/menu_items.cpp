/*
 * Turns the properties of pack and level items into what their widgets show. Both refresh
 * functions go through refreshStates, which walks the items in order, switches the open, closed
 * and active parts, and then runs a callback for the details of that kind of item. An item without
 * a GUI, or a part whose key or widget is absent, is skipped and not treated as an error.
 */
#include "game/app/screens/menu_items.h"

#include <string>

#include "engine/core/render/animation.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/scene/gui/gui_image.h"
#include "engine/scene/gui/wlabel.h"
#include "game/progress/pack.h"

ZOR::ZC_GUI_OBJECT* itemPart(ZCPagesItem& item, const char* key)
{
    if (!item.gui || !item.property.has(key))
        return nullptr;
    return item.gui->root->findChild(item.property.getInt(key));
}

namespace {

void setPartVisible(ZCPagesItem& item, const char* key, bool visible)
{
    if (ZOR::ZC_GUI_OBJECT* part = itemPart(item, key))
        part->setVisible(visible);
}

void setPartText(ZCPagesItem& item, const char* key, const std::string& text)
{
    if (auto* label = dynamic_cast<ZOR::ZC_GUI_WLABEL*>(itemPart(item, key)))
        label->setText(text);
}

// The open, closed and newest-open parts; the newest open item before the
// first closed one is marked, and none when every item is open.
template <typename Each>
void refreshStates(const std::deque<ZCPagesItem*>& items, Each each)
{
    ZCPagesItem* previous = nullptr;
    bool closedSeen = false;
    for (ZCPagesItem* item : items) {
        const bool open = item->property.getInt("is_open") != 0;
        // The mark goes on the item before the first closed one, but its widget id is read from
        // the closed item's properties. With open, open, closed, the second item is marked; if the
        // first item is already closed there is no previous one and nothing is marked.
        if (!open && !closedSeen && previous && item->property.has("gui_active")) {
            if (previous->gui) {
                if (ZOR::ZC_GUI_OBJECT* part = previous->gui->root->findChild(item->property.getInt("gui_active")))
                    part->setVisible(true);
            }
        }
        if (!open)
            closedSeen = true;
        setPartVisible(*item, "gui_open", open);
        setPartVisible(*item, "gui_close", !open);
        // An item clears its own mark on its turn and can be marked only on the next turn, so this
        // wipes a mark left by an earlier refresh without undoing the new one.
        setPartVisible(*item, "gui_active", false);
        each(*item, open);
        previous = item;
    }
}

}  // namespace

void refreshPackItems(const std::deque<ZCPagesItem*>& packs)
{
    refreshStates(packs, [](ZCPagesItem& item, bool open) {
        auto* pack = dynamic_cast<ZCPack*>(&item);
        // Three stars a level is the maximum: 17 stars in a pack of 10 levels read 17/30.
        if (open && pack)
            setPartText(item, "gui_score",
                        uintToString(pack->totalStars()) + "/" + uintToString(3u * unsigned(pack->levelCount())));
        else if (!open)
            setPartText(item, "gui_required", item.property.getText("condition_to_pass"));
    });
}

void refreshLevelItems(const std::deque<ZCPagesItem*>& levels)
{
    refreshStates(levels, [](ZCPagesItem& item, bool open) {
        setPartVisible(item, "gui_number", open);
        setPartText(item, "gui_number", item.property.getText("number"));
        if (!item.gui || !item.property.has("gui_star"))
            return;
        const int stars = item.property.getInt("stars");
        // The star widgets have consecutive ids: with gui_star 20 and stars 2, widgets 20 and 21
        // show the full half and 22 the empty one.
        const int first = item.property.getInt("gui_star");
        for (int k = 0; k < 3; ++k)
            showStarHalf(item.gui->root->findChild(first + k), k < stars);
    });
}

void showStarHalf(ZOR::ZC_GUI_OBJECT* widget, bool full)
{
    auto* image = dynamic_cast<ZOR::ZC_GUI_IMAGE*>(widget);
    if (!image || !image->animation || !image->animation->mesh.vertices)
        return;
    const float left = full ? 0.5f : 0.0f;
    const float right = full ? 1.0f : 0.5f;
    ZOR::ZS_VERTEX* v = image->animation->mesh.vertices;
    v[0].u = v[3].u = left;
    v[1].u = v[2].u = right;
    v[0].v = v[1].v = 0.0f;
    v[2].v = v[3].v = 1.0f;
}
