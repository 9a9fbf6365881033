#pragma once
// The options: the current profile's sound and music volumes and cursor
// choice and the game's fullscreen setting, each applied at once through the
// event hub. OK saves everything; cancel puts back what the profile and the
// setting held when the window was shown.
#include "engine/scene/windows/window.h"

namespace ZOR {
class ZC_GUI_SIMPLE_SLIDER;
}

class gcPlayer;

class gcWindow_Options : public ZCWindow {
public:
    enum Control {
        OK = 3, CANCEL = 4, HELP = 5, CREDITS = 6, FULLSCREEN = 7, CURSOR = 8, SOUNDS = 9, MUSIC = 10,
        FULLSCREEN_CAPTION = 11,
    };

    ~gcWindow_Options() override;

    void onGuiLoaded(const pugi::xml_node& element) override;
    void onShowBegin() override;
    // Volumes follow the runner while it is dragged, not only at its release.
    ZOR::ZS_GUI_EVENT* onMouseMove() override;
    void onGuiEvent(int id) override;

    // The value, and the runner moved to where that value lies.
    static void setSliderValue(ZOR::ZC_GUI_SIMPLE_SLIDER* slider, float value);
    // The saved values back, and the events that apply them.
    void revert();
    void onCreditsAnswer(int id);

    gcPlayer* edited = nullptr;    // the current profile, borrowed
    gcPlayer* savedCopy = nullptr;  // owned
    bool savedFullscreen = false;

private:
    void setVolumeFromSlider(int id);
};
