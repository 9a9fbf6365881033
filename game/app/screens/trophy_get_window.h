#pragma once
// The pop-up of a newly earned trophy: its title and description in fonts
// of their own, its picture and the bonus it paid. The game object queues
// the trophies; each opening shows the oldest of them, so trophies earned
// together appear in the order they were earned. A running level pauses
// while it is open.
#include <vector>

#include "engine/core/text/font_registry.h"
#include "engine/core/types.h"
#include "engine/scene/windows/window.h"
#include "game/app/window_seams.h"

namespace ZOR {
class G_TROPHY;
class ZC_GUI_IMAGE;
class ZC_GUI_WLABEL;
}

class gcWindow_TrophyGet : public ZCWindow, public gcTrophyPopupQueue {
public:
    enum Control { CLOSE = 1, PICTURE = 2, BONUS = 3 };
    static constexpr int kBonusCapacity = 200;

    // "fontTitle" and "fontDescription", each with an optional "shift".
    void onSettings(const pugi::xml_node& element) override;
    void onGuiLoaded(const pugi::xml_node& element) override;
    void onShowBegin() override;
    void onDraw() override;
    void onGuiEvent(int id) override;
    void onHidden() override;

    void addTrophy(ZOR::G_TROPHY* trophy) override;

    ZOR::WString title;
    ZOR::WString description;
    ZOR::WString bonusPattern;  // the bonus label's first text
    ZOR::ZS_FONT_REF titleFont;
    ZOR::ZS_FONT_REF descriptionFont;
    ZOR::ZS_VECTOR2 titleOffset;
    ZOR::ZS_VECTOR2 descriptionOffset;
    ZOR::ZC_GUI_WLABEL* bonusLabel = nullptr;
    ZOR::ZC_GUI_IMAGE* picture = nullptr;
    std::vector<ZOR::G_TROPHY*> pending;  // the trophy list's, oldest first
};
