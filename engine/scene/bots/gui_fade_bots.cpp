/*
 * Fades a GUI object's whole tree in or out by adding an alpha animation to the bot's own list and
 * ending when that list is empty. A null target adds nothing, so such a bot ends at its first
 * tick.
 */
#include "engine/scene/bots/gui_fade_bots.h"

#include "engine/core/result_codes.h"
#include "engine/scene/bots/lerp_tick_bot.h"
#include "engine/scene/gui/gui_object.h"

namespace {

void setTreeAlpha(void* target, const float* alpha)
{
    static_cast<ZOR::ZC_GUI_OBJECT*>(target)->setAlphaTree(*alpha);
}

ZCBot* fade(ZOR::ZC_GUI_OBJECT* target, float time, float from, float to)
{
    return new ZCBot_LerpTick<float>(time, &from, &to, 0.0f, {target, &setTreeAlpha});
}

void showAll(ZOR::ZC_GUI_OBJECT* target, bool shown, float alpha)
{
    if (!target)
        return;
    target->setVisible(shown);
    target->setAlphaTree(alpha);
}

}  // namespace

ZCBot_GuiShow::ZCBot_GuiShow(float time, float startDelay, ZOR::ZC_GUI_OBJECT* target)
    : ZCBot(startDelay), time(time), target(target)
{
    // Hidden from construction on, so the object stays unseen during the start delay.
    showAll(target, false, 0.0f);
}

void ZCBot_GuiShow::onStart()
{
    if (!target)
        return;
    // Made visible at alpha 0, so it does not flash up opaque before the fade begins.
    showAll(target, true, 0.0f);
    bots.add(fade(target, time, 0.0f, 1.0f));
}

int ZCBot_GuiShow::onTick(float)
{
    return bots.isEmpty() ? ZOR::RC_FINISHED : 0;
}

void ZCBot_GuiShow::onFinish()
{
    showAll(target, true, 1.0f);
}

ZCBot_GuiHide::ZCBot_GuiHide(float startDelay, float time, ZOR::ZC_GUI_OBJECT* target)
    : ZCBot(startDelay), time(time), target(target)
{
}

void ZCBot_GuiHide::onStart()
{
    if (!target)
        return;
    // Without a fade time the object is hidden at once, and the empty list lets the next tick
    // finish.
    if (time != 0.0f) {
        target->setAlphaTree(1.0f);
        bots.add(fade(target, time, 1.0f, 0.0f));
    } else {
        showAll(target, false, 0.0f);
    }
}

int ZCBot_GuiHide::onTick(float)
{
    if (!bots.isEmpty())
        return 0;
    // The fade changes only alpha; visibility is switched off here once it has ended.
    if (target)
        target->setVisible(false);
    return ZOR::RC_FINISHED;
}

void ZCBot_GuiHide::onFinish()
{
    showAll(target, false, 0.0f);
}
