#pragma once
// The hint button: it shows how many hints are left and slides out of view
// when pressed; the hint is used once the slide has ended.
#include "engine/core/hooks.h"
#include "engine/core/render/animation.h"
#include "engine/core/render/sprite.h"
#include "engine/scene/bots/bot_list.h"
#include "engine/scene/events/closure.h"
#include "game/gameplay/control_base.h"

class gcControl_ButtonHint : public gcControl_Base {
public:
    // `useHint` runs when a press-started slide has ended.
    gcControl_ButtonHint(ZOR::ZC_EVENT_DISPATCHER* hub, Closure<void()> useHint);
    ~gcControl_ButtonHint() override;

    bool load() override;
    void draw() override;
    int update() override;
    int mouseDown(int button) override;
    void show() override;
    void hide() override;

    // The picture of the count; a count above 0 slides the button in, 0 out.
    void setCount(int n);
    void appear();
    // Only the disappearing a press starts blocks the button until its slide
    // has ended: a level that starts with no hint must take a hint earned later.
    void disappear(bool withHook);
    static int onSlideFinished(intptr_t self);

    Closure<void()> hintCallback;
    ZOR::ZS_HOOK finishHook;
    int count = 0;
    float speed = 1.0f;
    float shownX = 0.0f, shownY = 0.0f;
    float hiddenX = 0.0f, hiddenY = 0.0f;
    ZOR::G_SPRITE button;
    ZOR::G_ANIMATION hint;
    ZOR::ZC_BOT_LIST bots;

private:
    void showCountPicture();
};
