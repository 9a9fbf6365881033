#pragma once
// The pause button, which opens the pause menu on its release, and the store
// button, which stands in the hint button's place while no hint is left and
// opens the shop.
#include <memory>

#include "engine/scene/bots/bot_list.h"
#include "engine/scene/gui/button5.h"
#include "game/gameplay/control_base.h"

class gcControl_ButtonPause : public gcControl_Base {
public:
    explicit gcControl_ButtonPause(ZOR::ZC_EVENT_DISPATCHER* hub);

    // True only when its file has a "BUTTON5".
    bool load() override;
    void draw() override;
    int update() override;
    int mouseMove() override;
    int mouseUp(int button) override;
    int mouseDown(int button) override;
    void show() override;
    void hide() override;

    std::unique_ptr<ZOR::ZC_GUI_BUTTON5> button;
};

class gcControl_ButtonStore : public gcControl_Base {
public:
    explicit gcControl_ButtonStore(ZOR::ZC_EVENT_DISPATCHER* hub);
    ~gcControl_ButtonStore() override;

    bool load() override;
    void draw() override;
    int update() override;
    int mouseMove() override;
    int mouseUp(int button) override;
    int mouseDown(int button) override;
    void show() override;
    void hide() override;

    void appear();
    void disappear();

    unsigned count = 0;  // the hints left
    float speed = 1.0f;
    float shownX = 0.0f, shownY = 0.0f;
    float hiddenX = 0.0f, hiddenY = 0.0f;
    std::unique_ptr<ZOR::ZC_GUI_BUTTON5> button;
    ZOR::ZC_BOT_LIST bots;
};

// The control's "BUTTON5" as a button whose transform hangs on `parent`;
// null when there is none or it does not load.
std::unique_ptr<ZOR::ZC_GUI_BUTTON5> loadControlButton(const pugi::xml_node& root, ZOR::ZS_TRANSFORM3* parent);
