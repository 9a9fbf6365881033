#pragma once
// The two pack lists: the ordinary packs (open, closed, or for sale) and the
// tutorial packs. Each owns its grid for the whole run; the packs in it stay
// the pack manager's.
#include <string>

#include "engine/scene/pages/pages.h"
#include "engine/scene/windows/window.h"

inline constexpr const char* kPackWindowType = "TWindow_Pack";
inline constexpr const char* kPackTutorialWindowType = "TWindow_PackTutorial";

class ZCPack;

class gcWindow_PackList : public ZCWindow, public ZIPagesDelegate {
public:
    gcWindow_PackList(int group, const char* titleWindow);
    // The packs are the manager's: the grid lets go of them before it goes.
    ~gcWindow_PackList() override;

    // "pages": the layout "file" and the "gui" id of the page-number widget.
    void onLoadXml(const pugi::xml_node& element) override;
    void onGuiLoaded(const pugi::xml_node& element) override;
    void onShowBegin() override;
    void onShown() override;
    void onHideBegin() override;
    void onGuiEvent(int) override {}

    ZCPagesItem* createItem(const pugi::xml_node&, int) override { return nullptr; }

    ZCPages pages;
    const int group;
    const char* const titleWindow;

protected:
    virtual void refreshItems() {}

private:
    int mPageNumberId = 0;
};

class gcWindow_Pack : public gcWindow_PackList {
public:
    gcWindow_Pack();
    void refresh() override { refreshItems(); }
    void onItemClicked(ZCPagesItem* item) override;

    // The chosen pack bought with the player's currency, when it suffices.
    void buyWithMoney();

    std::string chosenPack;

protected:
    void refreshItems() override;

private:
    ZCPack* chosen() const;
    void askToBuy(ZCPack& pack);
    static void moneyAnswer(void* self, int answer);
    static void inAppAnswer(void* self, int answer);
};

class gcWindow_PackTutorial : public gcWindow_PackList {
public:
    gcWindow_PackTutorial();
    void onItemClicked(ZCPagesItem* item) override;
};
