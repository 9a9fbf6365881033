/*
 * Draws a greeting with a link line below it and makes the link clickable. Loading supplies the
 * anchor, fonts, colours and the link's half sizes, and refresh picks the greeting. Drawing and
 * the hit test both start from textOrigin, so text and click area stay together. A mouse move
 * lights or unlights the link, a release over a lit link raises EVENT_LINK, and that opens the
 * profiles or first asks for a name.
 */
#include "game/app/screens/title_top_window.h"

#include <pugixml.hpp>

#include "engine/core/engine_globals.h"
#include "engine/core/platform/input.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/screen_support.h"
#include "game/gameplay/gameplay.h"
#include "game/progress/game_context.h"
#include "game/progress/game_player.h"

void gcWindow_TitleTop::onGuiLoaded(const pugi::xml_node&)
{
    if (ZOR::ZC_GUI_OBJECT* widget = findControl(ID_ANCHOR))
        anchor = widget->transform;
}

void gcWindow_TitleTop::onSettings(const pugi::xml_node& element)
{
    if (pugi::xml_attribute a = element.attribute("text_color_highlight"))
        highlightColor = hexTextToColor(a.value());
    if (pugi::xml_attribute a = element.attribute("shift"))
        shift.parse(a.value());
    ZCGameContext* context = screenContext();
    const ZOR::ZC_FONT_REGISTRY* registry = context ? &context->fontRegistry : nullptr;
    mediumFont.loadXml(element.child("font_med"), registry);
    bigFont.loadXml(element.child("font_big"), registry);
    // Taken after the font is loaded: the medium font's own colour is the unlit colour of the
    // link.
    normalColor = mediumFont.color;
    linkColor = normalColor;
}

// Needs the medium font that onSettings loads. The sizes are measured once here; without a font
// both stay 0.
void gcWindow_TitleTop::onLoaded()
{
    linkText = localisedText("title_txt_profile_change");
    linkHalfWidth = 0;
    halfLineHeight = 0;
    if (mediumFont.font) {
        linkHalfWidth = static_cast<float>(mediumFont.font->lineWidth(linkText.c_str()) / 2);
        halfLineHeight = static_cast<float>(mediumFont.font->lineHeight / 2);
    }
}

void gcWindow_TitleTop::refresh()
{
    if (gcPlayer* player = currentGamePlayer()) {
        greeting = localisedText("title_txt_hello_profile");
        playerName = player->name;
    } else {
        greeting = localisedText("title_txt_hello");
        playerName.clear();
    }
}

// Worked out anew on each call, so the texts follow an anchor that moves. Without an anchor the
// shift alone is the position.
ZOR::ZS_VECTOR2 gcWindow_TitleTop::textOrigin() const
{
    ZOR::ZS_VECTOR2 origin{shift.x, shift.y};
    if (anchor) {
        ZOR::ZS_TRANSFORM3 world;
        anchor->world(world);
        origin.x += world.positionX;
        origin.y += world.positionY;
    }
    return origin;
}

float gcWindow_TitleTop::bigLineHeight() const
{
    return bigFont.font ? static_cast<float>(bigFont.font->lineHeight) : 0.0f;
}

void gcWindow_TitleTop::onDraw()
{
    const ZOR::ZS_VECTOR2 at = textOrigin();
    // The greeting is the translation's format; the name is only ever its argument.
    bigFont.drawFormat(at.x, at.y, greeting.c_str(), {playerName});
    // The colour is set on a copy, so mediumFont keeps the one it was loaded with.
    ZOR::ZS_FONT_REF link = mediumFont;
    link.color = linkColor;
    link.drawFormat(at.x, at.y + bigLineHeight(), u"%s", {linkText});
}

bool gcWindow_TitleTop::pointerOnLink() const
{
    if (!gMousePos)
        return false;
    const ZOR::ZS_VECTOR2 at = textOrigin();
    const float w = linkHalfWidth;
    const float h = halfLineHeight;
    const float linkY = at.y + 0.7f * h;
    const int left = static_cast<int>(at.x - w);
    const int right = static_cast<int>(at.x + w);
    const int top = static_cast<int>(linkY - h);
    const int bottom = static_cast<int>(linkY + h + bigLineHeight());
    const int x = gMousePos->x;
    const int y = gMousePos->y;
    return left < x && x < right && top < y && y < bottom;
}

ZOR::ZS_GUI_EVENT* gcWindow_TitleTop::onMouseMove()
{
    // While the window animates the base class is not told of the move either, and the link keeps
    // its last state.
    if (isAnimating())
        return nullptr;
    ZOR::ZS_GUI_EVENT* record = ZCWindow::onMouseMove();
    linkLit = pointerOnLink();
    linkColor = linkLit ? highlightColor : normalColor;
    return record;
}

ZOR::ZS_GUI_EVENT* gcWindow_TitleTop::onMouseUp(int code)
{
    ZOR::ZS_GUI_EVENT* record = ZCWindow::onMouseUp(code);
    if (code == 1 && !isAnimating() && linkHighlighted())
        onGuiEvent(EVENT_LINK);
    return record;
}

// Without this a release after reactivation could follow the link although the pointer had long
// left it; now a new move must light it first.
void gcWindow_TitleTop::onDeactivated()
{
    linkLit = false;
    linkColor = normalColor;
}

void gcWindow_TitleTop::onGuiEvent(int id)
{
    if (id != EVENT_LINK || !linkHighlighted())
        return;
    if (currentGamePlayer())
        manager->open("Players", 0);
    else
        openNameEntry(manager, this, nameEntered);
}

// A cancelled entry or a player that could not be created leaves the banner as it was.
void gcWindow_TitleTop::nameEntered(void* self, bool ok, const ZOR::WString& name)
{
    if (ok && createCurrentPlayer(name))
        static_cast<gcWindow_TitleTop*>(self)->manager->open("Players", 0);
}
