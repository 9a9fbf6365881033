/*
 * Draws one extra line for the confirm window: onSettings keeps the font's name, onLoaded looks
 * that font up, and onDraw places the text at the window's position plus the offsets.
 */
#include "game/app/screens/confirm_ex_window.h"

#include <pugixml.hpp>

#include "engine/core/text/font_registry.h"
#include "game/app/screens/screen_support.h"
#include "game/progress/game_context.h"

void gcWindow_ConfirmEx::onSettings(const pugi::xml_node& element)
{
    extraFontName = element.attribute("font_extra_text").value();
}

void gcWindow_ConfirmEx::onLoaded()
{
    ZCGameContext* context = screenContext();
    extraFont = context && !extraFontName.empty() ? context->fontRegistry.find(extraFontName) : nullptr;
}

void gcWindow_ConfirmEx::onDraw()
{
    if (!extraFont || extraText.empty())
        return;
    // Set before each draw, as the font belongs to the registry and other users may have changed
    // its hot spot.
    extraFont->hotSpot = 4;
    // A name may hold a percent sign: it is the argument, never the format.
    extraFont->drawFormat(windowTransform->positionX + extraOffsetX, windowTransform->positionY + extraOffsetY,
                          u"%s", {extraText});
}
