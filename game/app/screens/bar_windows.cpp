/*
 * Fills the labels of two status windows from the player's data. The health bar polls: it rewrites
 * its heart count and countdown when it is shown and about once a second while it is updated. The
 * money bar is told instead: its money label is filled on showing and then follows property-change
 * events, while the stars are read on showing alone. A missing label, player or context just skips
 * the part that needs it.
 */
#include "game/app/screens/bar_windows.h"

#include "engine/core/engine_globals.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/events/event_ids.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/scene/gui/wlabel.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/side_support.h"
#include "game/progress/game_player.h"
#include "game/progress/settings.h"

namespace {

constexpr const char* kFeedback = "FeedBack_Heart";

}  // namespace

void gcWindow_BarHealth::onGuiLoaded(const pugi::xml_node&)
{
    countLabel = sideLabel(gui->root, COUNT);
    countdownLabel = sideLabel(gui->root, COUNTDOWN);
    // Kept now because refreshBar later overwrites the label with times, and the key would be
    // lost.
    if (countdownLabel)
        fullText = sideLocalised(wideToUtf8(countdownLabel->text));
}

void gcWindow_BarHealth::onShowBegin() { refreshBar(); }

void gcWindow_BarHealth::onUpdate()
{
    refreshTimer += gFrameDelta;
    // The timer restarts from zero and drops the surplus: with frames of 0.4 seconds the refresh
    // comes every 1.2 seconds.
    if (refreshTimer < 1.0f)
        return;
    refreshTimer = 0.0f;
    refreshBar();
}

void gcWindow_BarHealth::refreshBar()
{
    gcPlayer* player = sidePlayer();
    if (!player)
        return;
    if (countLabel)
        countLabel->setText(intToString(player->health.count));
    if (countdownLabel) {
        const double left = player->health.countdown;
        countdownLabel->setWideText(left <= 0.0 ? fullText : formatTime(static_cast<float>(left)));
    }
}

void gcWindow_BarHealth::onGuiEvent(int)
{
    if (ZCWindow* feedback = manager ? manager->open(kFeedback) : nullptr)
        feedback->onShownCallback = Closure<void()>::bind<&gcWindow_BarHealth::onFeedbackClosed>(this);
}

void gcWindow_BarHealth::onFeedbackClosed()
{
    ZCWindow* feedback = manager ? manager->findOpenWindow(kFeedback) : nullptr;
    if (!feedback)
        return;
    // The callback comes off as well, so that a later opening of this window by other code does
    // not call back into the bar.
    feedback->hide(0);
    feedback->onShownCallback = {};
}

// ---------------------------------------------------------------------------

gcWindow_BarMoney::gcWindow_BarMoney()
{
    listen<void(std::string, const ZCProperty*)>(
        ZOR::EV_PLAYER_PROPERTY_CHANGED,
        Closure<void(std::string, const ZCProperty*)>::bind<&gcWindow_BarMoney::onMoneyChanged>(this));
    if (ZCGameContext* context = sideContext())
        context->eventHub.addListener(this);
}

// The hub holds a pointer to this listener, so it has to be taken out before the window is gone.
gcWindow_BarMoney::~gcWindow_BarMoney()
{
    if (ZCGameContext* context = sideContext())
        context->eventHub.removeListener(this);
}

void gcWindow_BarMoney::onGuiLoaded(const pugi::xml_node&)
{
    moneyLabel = sideLabel(gui->root, MONEY);
    starsLabel = sideLabel(gui->root, STARS);
}

void gcWindow_BarMoney::onShowBegin()
{
    ZCGameContext* context = sideContext();
    if (starsLabel && context)
        starsLabel->setText(uintToString(context->packManager.totalStars()));
    gcPlayer* player = sidePlayer();
    if (moneyLabel && player)
        moneyLabel->setText(player->statistic.getText("money"));
}

void gcWindow_BarMoney::onMoneyChanged(std::string key, const ZCProperty* property)
{
    if (key == "money" && moneyLabel && property)
        moneyLabel->setText(property->text());
}
