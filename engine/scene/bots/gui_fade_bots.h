#pragma once
// Show and hide a GUI subtree with a fade of its alpha.
#include "engine/scene/bots/bot.h"

namespace ZOR {
class ZC_GUI_OBJECT;
}

// What both directions share: the subtree and the time its fade takes.
class ZCBot_GuiFade : public ZCBot {
public:
    ZCBot_GuiFade(float time, float startDelay, ZOR::ZC_GUI_OBJECT* target)
        : ZCBot(startDelay), time(time), target(target)
    {
    }

    float time;
    ZOR::ZC_GUI_OBJECT* target;

protected:
    // A child that hands the subtree an alpha from `from` to `to` over the time.
    void startFade(float from, float to);
};

// Hides the target at once; after the start delay shows it and fades it in.
class ZCBot_GuiShow : public ZCBot_GuiFade {
public:
    ZCBot_GuiShow(float time, float startDelay, ZOR::ZC_GUI_OBJECT* target);

    void onStart() override;
    int onTick(float delta) override;
    void onFinish() override;
};

// After the start delay fades the target out, then hides it.
class ZCBot_GuiHide : public ZCBot_GuiFade {
public:
    ZCBot_GuiHide(float startDelay, float time, ZOR::ZC_GUI_OBJECT* target)
        : ZCBot_GuiFade(time, startDelay, target)
    {
    }

    void onStart() override;
    int onTick(float delta) override;
    void onFinish() override;
};
