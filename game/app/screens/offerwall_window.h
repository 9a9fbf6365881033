#pragma once
// The offer wall: the offer wall of the advertising provider that has one,
// and the queued advertisement of the provider that reported one ready last.
#include <vector>

#include "engine/scene/windows/window.h"
#include "game/app/window_seams.h"

class gcWindow_Offerwall : public ZCWindow, public gcOfferwallPending {
public:
    enum Control { OFFERWALL = 2, PENDING = 3 };
    static constexpr int kOfferwallProvider = 8;

    void onShowBegin() override;
    void onGuiEvent(int id) override;
    // A provider with an advertisement ready; button 3 shows it.
    void addPending(int provider) override;

    std::vector<int> pending;  // oldest first
};
