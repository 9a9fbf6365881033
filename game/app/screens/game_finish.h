#pragma once
// The level-complete window ("GP_Finish", "Tutorial_Finish"): the result of
// a won level with one to three stars, the next level, a restart (asking
// first, costing no heart) and the way back to the level list.
#include <vector>

#include "engine/core/property_map.h"
#include "engine/core/types.h"
#include "engine/scene/windows/window.h"
#include "game/gameplay/gameplay_services.h"

inline constexpr const char* kGameFinishWindowType = "TWindow_GameFinish";

class gcWindow_GameFinish : public ZCWindow {
public:
    enum : int {
        ID_NEXT = 1,
        ID_RESTART = 2,
        ID_BACK = 3,
        ID_TIME = 4,
        ID_HINTS_USED = 5,
        ID_ERRORS = 6,
        ID_MONEY = 7,
        ID_BEST_TIME = 8,
        ID_NUMBER = 9,
        ID_TOTAL_MONEY = 10,
    };

    static int starCount(int errors) { return errors == 0 ? 3 : errors == 1 ? 2 : 1; }

    void onSettings(const pugi::xml_node& element) override;
    void onShowBegin() override;
    void onShown() override;
    void onGuiEvent(int id) override;

    // Gameplay hands in the level just won before the window opens; the
    // window keeps its own copy.
    void setResult(const gcLevelResult& result);

    void onRestartAnswer(int answer);
    // Once "Fade_Transition" covers the screen.
    void toLevelList();
    void packDone();

    ZOR::WString levelNumberFormat;
    gcLevelResult levelResult;
    ZCPropertyMap settings;
    std::vector<ZOR::ZC_GUI_OBJECT*> starSprites;  // the window's own widgets

private:
    ZOR::ZC_GUI_OBJECT* starImage(int count);
    void showMoney();
};

ZCWindow* createGameFinishWindow();
