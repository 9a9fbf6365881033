#pragma once
// The levels of the current pack: it borrows the pack's own grid while it is
// shown, marks the open, closed and newest levels with their stars, and
// starts a level behind the fade.
#include <string>

#include "engine/core/property_map.h"
#include "engine/scene/pages/pages_delegate.h"
#include "engine/scene/windows/window.h"

class ZCPages;

class gcWindow_Level : public ZCWindow, public ZIPagesDelegate {
public:
    void onSettings(const pugi::xml_node& element) override;
    void onShowBegin() override;
    void onShown() override;
    void onHideBegin() override;
    void onHidden() override;
    void refresh() override;
    void onGuiEvent(int) override {}

    ZCPagesItem* createItem(const pugi::xml_node&, int) override { return nullptr; }
    void onItemClicked(ZCPagesItem* item) override;

    ZCPropertyMap settings;
    std::string chosenLevel;
    // The current pack's, while shown. At exit the packs may go first: the
    // window never touches the grid once it is gone itself.
    ZCPages* pages = nullptr;

private:
    static void fadeCovered(void* self);
    static void levelScreensClosed(void* self);
    static void healthAnswered(void* self, int answer);
    void startChosenLevel();
};
