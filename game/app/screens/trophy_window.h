#pragma once
// The trophy screen: a paged grid with one item per trophy, each showing
// its earned or not-yet-earned picture, title, description and bonus. The
// items follow every unlock for as long as the screen exists, open or not.
#include "engine/scene/events/listener.h"
#include "engine/scene/pages/pages.h"
#include "engine/scene/windows/window.h"

namespace ZOR {
class G_TROPHY;
}

class gcPagesItem_Trophy : public ZCPagesItem, public ZOR::gListener {
public:
    enum Control { NOT_EARNED = 0, EARNED = 1, TITLE = 2, DESCRIPTION = 3, BONUS = 4 };

    // Joins the game's event hub.
    gcPagesItem_Trophy(const pugi::xml_node& element, int index, const ZOR::ZC_STRING_TABLE* strings);
    ~gcPagesItem_Trophy() override;

    void loadResources() override;
    void refresh() override;

    void onTrophyUnlocked(ZOR::G_TROPHY* trophy);
    // The earned picture shows exactly when the flag is set.
    void setAchieved(bool achieved);
    // The trophy the item's "trophy" names, or null.
    ZOR::G_TROPHY* trophy() const;
};

class gcWindow_Trophy : public ZCWindow, public ZIPagesDelegate {
public:
    gcWindow_Trophy();
    ~gcWindow_Trophy() override;

    // The "pages" child: its "file" is the layout (required), its "gui" the
    // id of the page-number widget.
    void onLoadXml(const pugi::xml_node& element) override;
    void onGuiLoaded(const pugi::xml_node& element) override;
    // While it moves only the current page is attached to the grid.
    void onShowBegin() override;
    void onShown() override;
    void onHideBegin() override;
    void onHidden() override;
    void refresh() override;
    void onGuiEvent(int) override {}

    ZCPagesItem* createItem(const pugi::xml_node& element, int index) override;

    ZCPages pages;  // lent to the window's bots
    int pageNumberId = 0;

private:
    void attachPageByPage(bool pageByPage);
};
