#pragma once
// The pause menu ("GP_Menu"): resume, restart and leave (each asking
// first; both cost a heart), options and the shop.
#include "engine/scene/windows/window.h"

inline constexpr const char* kGameMenuWindowType = "TWindow_GameMenu";

class gcWindow_GameMenu : public ZCWindow {
public:
    enum : int { ID_RESUME = 1, ID_RESTART = 2, ID_LEAVE = 3, ID_OPTIONS = 4, ID_SHOP = 5 };

    void onShowBegin() override;
    // The restart button is off while a heart is needed and none is left.
    int onShow() override;
    void onGuiEvent(int id) override;

    void onRestartAnswer(int answer);
    void onLeaveAnswer(int answer);
    // Once "Fade_Transition" covers the screen.
    void leave();
};

ZCWindow* createGameMenuWindow();
