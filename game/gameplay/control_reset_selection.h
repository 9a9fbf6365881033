#pragma once
// The reset-selection button: armed when a drag starts, lit while the
// cursor is on it, and a release on it drops the selection instead of
// opening it. Clicked when not armed, it shows a short note on what it does.
#include "engine/core/render/animation.h"
#include "engine/core/types.h"
#include "engine/scene/bots/bot_list.h"
#include "game/gameplay/control_base.h"
#include "game/gameplay/element_type.h"

class gcElement;

class gcControl_ButtonResetSelection : public gcControl_Base {
public:
    explicit gcControl_ButtonResetSelection(ZOR::ZC_EVENT_DISPATCHER* hub);
    ~gcControl_ButtonResetSelection() override;

    // A "sprite" that does not load leaves the button inert.
    bool load() override;
    void draw() override;
    int update() override;
    int mouseMove() override;
    int mouseUp(int button) override;
    void show() override;
    void hide() override;
    // Its commands: "focus", bool and "reset"; "is_block" and "visible" as every control.
    void command(const Tokens& tokens) override;
    void commandString(const std::string&) override {}

    void setFocus(bool value);
    void triggerReset();
    bool cursorInside() const;
    static void onFeedbackShown(void* self);

    bool usable = true;
    bool armed = false;
    bool focused = false;
    ZOR::G_ANIMATION sprite;
    float time = 0.0f;
    ZOR::ZS_COLOR beginColor = 0xFFFFFFFF;
    ZOR::ZS_COLOR midColor = 0xFFFFFFFF;
    ZOR::ZS_COLOR endColor = 0xFFFFFFFF;
    ZOR::ZC_BOT_LIST bots;

private:
    void onCellAdded(gcElement* cell, GEElement::Type tool);
    void fadeTo(ZOR::ZS_COLOR color);
};
