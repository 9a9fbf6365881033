#pragma once
// The tool switch: a widget tree whose checkbox of GUI id 0 chooses the
// marking tool, on for picture cells (square), off for crosses.
#include "engine/scene/gui/gui_container.h"
#include "game/gameplay/control_base.h"

namespace ZOR {
class ZC_GUI_CHECKBOX_INTERFACE;
}

class gcControl_CheckMode : public gcControl_Base {
public:
    explicit gcControl_CheckMode(ZOR::ZC_EVENT_DISPATCHER* hub);

    // False when it was loaded before.
    bool load() override;
    void draw() override;
    int update() override;
    int mouseDown(int button) override;
    void show() override;
    void hide() override;
    // Its commands: "tool", bool; "is_block" and "visible" as every control.
    void command(const Tokens& tokens) override;
    void commandString(const std::string&) override {}
    // The square tool at once, without the slide.
    void reset() override;

    void setTool(bool square, bool immediate);
    // True without a switch.
    bool isSquareTool() const;

    bool loaded = false;
    bool ownShown = false;
    ZOR::ZC_GUI_CONTAINER gui;
    ZOR::ZC_GUI_CHECKBOX_INTERFACE* toggle = nullptr;  // in the tree, not owned
};
