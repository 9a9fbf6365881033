#pragma once
// The level start window ("GP_Start"): pauses the level while it shows the
// level's number and a tip, resumes it when it has gone and then starts the
// level's tutorial, if it has one. Controls: 1 close, 2 number, 3 tip.
#include <cstdint>

#include "engine/core/property_map.h"
#include "engine/core/types.h"
#include "engine/scene/windows/window.h"

inline constexpr const char* kGameStartWindowType = "TWindow_GameStart";

class gcWindow_GameStart : public ZCWindow {
public:
    enum : int { ID_CLOSE = 1, ID_NUMBER = 2, ID_TIP = 3 };

    void onSettings(const pugi::xml_node& element) override;
    void onShowBegin() override;
    void onHidden() override;
    void onGuiEvent(int id) override;

    // The tip's entry among `entries` tips for the clock reading `now`: a
    // step of a linear congruential generator. The last entry is never
    // picked; with a single entry it is; -1 when there is none.
    static int tipIndex(uint32_t now, size_t entries);

    ZOR::WString levelNumberFormat;
    ZCPropertyMap settings;
};

ZCWindow* createGameStartWindow();
