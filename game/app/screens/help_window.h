#pragma once
// The help screens: pages of pictures and short texts. The plain one only
// closes; the one with sections moves between the help menu, its sections
// and the options by the control ids its window file names, and from the
// solving section a click on a page leads to the tutorial list.
#include "engine/core/property_map.h"
#include "engine/scene/pages/pages.h"
#include "engine/scene/windows/window.h"

class gcWindow_Help : public ZCWindow, public ZIPagesDelegate {
public:
    enum Control { CLOSE = 2 };

    gcWindow_Help();
    ~gcWindow_Help() override;

    // The "pages" child: its "file" is the layout, its "gui" the id of the
    // page-number widget.
    void onLoadXml(const pugi::xml_node& element) override;
    void onGuiLoaded(const pugi::xml_node& element) override;
    void onGuiEvent(int id) override;

    ZCPagesItem* createItem(const pugi::xml_node& element, int index) override;

    ZCPages pages;  // lent to the window's bots
    int pageNumberId = 0;
};

class gcWindow_HelpEx : public gcWindow_Help {
public:
    void onSettings(const pugi::xml_node& element) override;
    void onGuiEvent(int id) override;
    void onItemClicked(ZCPagesItem* item) override;

    // Under the fade: the menus close and the tutorial list opens.
    void back();

    ZCPropertyMap settings;
};
