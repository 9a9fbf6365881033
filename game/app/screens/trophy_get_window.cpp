/*
 * Shows queued trophies, one for each opening. addTrophy appends to the queue; onShowBegin takes
 * the front entry, fills in the texts, picture and bonus, and pauses the game. onDraw places the
 * two texts relative to the window, and onHidden lets a running level go on unless another window
 * still holds it.
 */
#include "game/app/screens/trophy_get_window.h"

#include <pugixml.hpp>

#include "engine/core/text/conversions.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/scene/gui/gui_image.h"
#include "engine/scene/gui/wlabel.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/side_support.h"
#include "game/progress/settings.h"
#include "game/progress/trophies.h"

namespace {

constexpr const char* kWindow = "Trophy_Get";

// A missing element leaves font and offset as they were; a missing "shift" leaves just the offset.
void readFont(const pugi::xml_node& element, ZOR::ZS_FONT_REF& font, ZOR::ZS_VECTOR2& offset)
{
    if (!element)
        return;
    ZCGameContext* context = sideContext();
    font.loadXml(element, context ? &context->fontRegistry : nullptr);
    if (pugi::xml_attribute shift = element.attribute("shift"))
        offset.parse(shift.value());
}

}  // namespace

void gcWindow_TrophyGet::onSettings(const pugi::xml_node& element)
{
    readFont(element.child("fontTitle"), titleFont, titleOffset);
    readFont(element.child("fontDescription"), descriptionFont, descriptionOffset);
}

void gcWindow_TrophyGet::onGuiLoaded(const pugi::xml_node&)
{
    picture = sideWidget<ZOR::ZC_GUI_IMAGE>(gui->root, PICTURE);
    bonusLabel = sideLabel(gui->root, BONUS);
}

// Null is kept out here, so onShowBegin can use the front entry unchecked.
void gcWindow_TrophyGet::addTrophy(ZOR::G_TROPHY* trophy)
{
    if (trophy)
        pending.push_back(trophy);
}

void gcWindow_TrophyGet::onShowBegin()
{
    if (pending.empty())
        return;
    const ZOR::G_TROPHY* trophy = pending.front();
    pending.erase(pending.begin());
    title = sideLocalised(trophy->name);
    description = sideLocalised(trophy->desc);
    if (picture)
        picture->setTexture(trophy->openPicture.textureName);
    if (bonusLabel) {
        // The pattern is saved before the label is first overwritten. Formatting the label's
        // current text instead would lose the placeholder: once it reads 50, a later bonus of 100
        // would still show 50.
        if (bonusPattern.empty())
            bonusPattern = bonusLabel->text;
        ZOR::WChar buffer[kBonusCapacity];
        formatWide(buffer, kBonusCapacity, bonusPattern.c_str(), {trophy->bonus});
        bonusLabel->setWideText(buffer);
    }
    sideCommand("gameplay::pause");
}

void gcWindow_TrophyGet::onDraw()
{
    // Read on each draw, so the texts move along with the window.
    const float x = windowTransform->positionX, y = windowTransform->positionY;
    // Titles come from the translations: drawn as text, never as a format.
    titleFont.drawFormat(x + titleOffset.x, y + titleOffset.y, u"%s", {title});
    descriptionFont.drawFormat(x + descriptionOffset.x, y + descriptionOffset.y, u"%s", {description});
}

void gcWindow_TrophyGet::onGuiEvent(int id)
{
    if (id == CLOSE)
        sideHide(manager, kWindow, 0);
}

void gcWindow_TrophyGet::onHidden()
{
    // A shop or the pause menu still covers the board: they resume it.
    if (sideLevelActive() && !sideIsOpen(manager, "Shop") && !sideIsOpen(manager, "GP_Menu"))
        sideCommand("gameplay::resume");
}
