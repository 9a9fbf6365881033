#pragma once
// The two status bars beside the menus: the hearts with the time to the
// next one (a click explains them), and the money with the stars earned.
#include <string>

#include "engine/core/types.h"
#include "engine/scene/events/listener.h"
#include "engine/scene/windows/window.h"

namespace ZOR {
class ZC_GUI_WLABEL;
}

class ZCProperty;

class gcWindow_BarHealth : public ZCWindow {
public:
    enum Control { COUNT = 1, COUNTDOWN = 2 };

    // The countdown label's design text is the key of what it shows while
    // no heart is refilling.
    void onGuiLoaded(const pugi::xml_node& element) override;
    void onShowBegin() override;
    void onUpdate() override;
    void onGuiEvent(int id) override;

    void refreshBar();
    // "FeedBack_Heart" has opened: it closes again at once.
    void onFeedbackClosed();

    float refreshTimer = 0.0f;
    ZOR::WString fullText;
    ZOR::ZC_GUI_WLABEL* countdownLabel = nullptr;
    ZOR::ZC_GUI_WLABEL* countLabel = nullptr;
};

class gcWindow_BarMoney : public ZCWindow, public ZOR::gListener {
public:
    enum Control { STARS = 1, MONEY = 2 };

    // Joins the game's event hub; a hidden bar follows the money too.
    gcWindow_BarMoney();
    ~gcWindow_BarMoney() override;

    void onGuiLoaded(const pugi::xml_node& element) override;
    void onShowBegin() override;
    void onGuiEvent(int) override {}

    void onMoneyChanged(std::string key, const ZCProperty* property);

    ZOR::ZC_GUI_WLABEL* moneyLabel = nullptr;
    ZOR::ZC_GUI_WLABEL* starsLabel = nullptr;
};
