/*
 * Builds framework bots from the text values of a property map, one function for each kind of bot.
 * Each function reads its keys, passes the target on as it comes, and returns a bot made with new.
 * Nothing here adds that bot to a list, so the caller has to give it an owner.
 */
#include "engine/scene/bots/bot_factories.h"

#include "engine/core/property_map.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/bots/animation_bot.h"
#include "engine/scene/bots/gui_fade_bots.h"
#include "engine/scene/bots/move_bot.h"

namespace {

ZOR::ZS_VECTOR3 readPoint(const ZCPropertyMap& map, const char* key)
{
    ZOR::ZS_VECTOR3 point;
    parseVector3(map.getText(key), point);
    return point;
}

}  // namespace

ZCBot_Move* createBotMove(const ZCPropertyMap& map, ZOR::ZS_TRANSFORM3* target)
{
    const ZOR::ZS_VECTOR3 begin = readPoint(map, "position_begin");
    const ZOR::ZS_VECTOR3 end = readPoint(map, "position_end");
    return new ZCBot_Move(target, begin.x, begin.y, begin.z, end.x, end.y, end.z, map.getFloat("time"),
                          map.getFloat("delay"));
}

ZCBot_MoveLoop* createBotMoveLoop(const ZCPropertyMap& map, ZOR::ZS_TRANSFORM3* target)
{
    // The two rests are neighbouring floats: the one between legs comes first, then the start
    // delay.
    return new ZCBot_MoveLoop(target, readPoint(map, "position_begin"), readPoint(map, "position_end"),
                              map.getFloat("time"), map.getFloat("delay_step"), map.getFloat("delay"));
}

ZCBot_Animation* createBotAnimation(const ZCPropertyMap& map, ZOR::G_ANIMATION* target)
{
    return new ZCBot_Animation(map.getFloat("delay"), target);
}

ZCBot_GuiShow* createBotGuiShow(const ZCPropertyMap& map, ZOR::ZC_GUI_OBJECT* target)
{
    return new ZCBot_GuiShow(map.getFloat("time"), map.getFloat("delay"), target);
}

ZCBot_GuiHide* createBotGuiHide(const ZCPropertyMap& map, ZOR::ZC_GUI_OBJECT* target)
{
    // The delay comes before the time here, the reverse of ZCBot_GuiShow. Both are floats, so a
    // swap would compile unnoticed.
    return new ZCBot_GuiHide(map.getFloat("delay"), map.getFloat("time"), target);
}
