#pragma once
// Show and hide a GUI subtree with a fade of its alpha.
#include "engine/scene/bots/bot.h"

namespace ZOR {
class ZC_GUI_OBJECT;
}

// Hides the target at once; after the start delay shows it and fades it in.
class ZCBot_GuiShow : public ZCBot {
public:
    ZCBot_GuiShow(float time, float startDelay, ZOR::ZC_GUI_OBJECT* target);

    void onStart() override;
    int onTick(float delta) override;
    void onFinish() override;

    float time;
    ZOR::ZC_GUI_OBJECT* target;
};

// After the start delay fades the target out, then hides it.
class ZCBot_GuiHide : public ZCBot {
public:
    ZCBot_GuiHide(float startDelay, float time, ZOR::ZC_GUI_OBJECT* target);

    void onStart() override;
    int onTick(float delta) override;
    void onFinish() override;

    float time;
    ZOR::ZC_GUI_OBJECT* target;
};
