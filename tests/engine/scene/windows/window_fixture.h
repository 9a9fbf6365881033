#pragma once
// What the window tests stand on: a window kind that records its hooks, a
// control that answers a chosen event, and windows made from XML text.
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "engine/core/engine_globals.h"
#include "engine/scene/gui/gui_object.h"
#include "engine/scene/windows/window.h"
#include "engine/scene/windows/window_registry.h"

namespace wintest {

// Answers `upCode` to a release and `downCode` to a press.
struct TestControl : ZOR::ZC_GUI_OBJECT {
    explicit TestControl(int id, int upCode = ZOR::GUI_EVENT_CLICK, int downCode = ZOR::GUI_EVENT_NONE)
        : ZOR::ZC_GUI_OBJECT(id), upCode(upCode), downCode(downCode)
    {
    }
    ZOR::ZS_GUI_EVENT* onMouseUp() override
    {
        ++releases;
        return answer(upCode);
    }
    ZOR::ZS_GUI_EVENT* onMouseDown() override
    {
        ++presses;
        return answer(downCode);
    }
    ZOR::ZS_GUI_EVENT* onMouseMove() override { return answer(moveCode); }
    int upCode;
    int downCode;
    int moveCode = ZOR::GUI_EVENT_NONE;
    int releases = 0;
    int presses = 0;
};

struct RecordingWindow : ZCWindow {
    void onGuiEvent(int id) override
    {
        clicks.push_back(id);
        if (onClick)
            onClick(this, id);
    }
    void onShown() override { log.push_back("shown"); }
    void onHidden() override { log.push_back("hidden"); }
    void onTimer() override { ++timers; }
    void onActivated() override { log.push_back("activated"); }
    void onDeactivated() override { log.push_back("deactivated"); }
    int update() override
    {
        ++updates;
        return forcedAnswer >= 0 ? forcedAnswer : ZCWindow::update();
    }

    TestControl* addControl(int id, int upCode = ZOR::GUI_EVENT_CLICK)
    {
        auto* control = new TestControl(id, upCode);
        gui->root->addChild(control);
        gui->rebuildLevels();
        return control;
    }

    std::vector<int> clicks;
    std::vector<std::string> log;
    int timers = 0;
    int updates = 0;
    int forcedAnswer = -1;
    void (*onClick)(RecordingWindow* self, int id) = nullptr;
};

inline const char* kRecordingType = "TEST_RECORDING_WINDOW";

inline void registerRecordingWindow()
{
    registerWindowType(kRecordingType, [] { return static_cast<ZCWindow*>(new RecordingWindow); });
}

// A window of the recording kind read from the attributes and children.
inline RecordingWindow* makeWindow(const std::string& attributes, const std::string& children = "")
{
    registerRecordingWindow();
    pugi::xml_document document;
    const std::string text = std::string("<window _type=\"") + kRecordingType + "\" " + attributes + ">" + children +
                             "</window>";
    if (!document.load_string(text.c_str()))
        return nullptr;
    return static_cast<RecordingWindow*>(createWindowFromXml(document));
}

// Steps the window `frames` times with the delta.
inline void step(ZCWindow& window, float delta, int frames = 1)
{
    gFrameDelta = delta;
    for (int i = 0; i < frames; ++i)
        window.update();
}

}  // namespace wintest
