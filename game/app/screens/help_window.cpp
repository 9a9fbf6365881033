/*
 * Runs two help windows around one set of pages. The base window loads the pages from its XML and
 * joins them to the page-number widget. The derived one replaces the button handling with routes
 * from its settings, and a page click in "Help_Solving" leads through a fade to the tutorial list.
 */
#include "game/app/screens/help_window.h"

#include <pugixml.hpp>

#include "engine/scene/gui/page_number.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/side_host.h"
#include "game/app/screens/side_support.h"
#include "game/progress/settings.h"

namespace {

constexpr const char* kFade = "Fade_Transition";

}  // namespace

gcWindow_Help::gcWindow_Help()
{
    pages.transform.parent = windowTransform;
    pages.delegate = this;
}

// The pages are a member, so the window's bots must let go of them before they are destroyed.
gcWindow_Help::~gcWindow_Help() { removeBorrowedBot(&pages); }

void gcWindow_Help::onLoadXml(const pugi::xml_node& element)
{
    // Kept for onGuiLoaded, which finds the page-number widget by this id.
    pageNumberId = loadEmbeddedPages(this, pages, element);
}

void gcWindow_Help::onGuiLoaded(const pugi::xml_node&)
{
    if (auto* number = sideWidget<ZCGUI_PageNumber>(gui->root, pageNumberId))
        pages.setPageNumberWidget(number);
}

void gcWindow_Help::onGuiEvent(int id)
{
    if (id == CLOSE)
        closeSelf();
}

ZCPagesItem* gcWindow_Help::createItem(const pugi::xml_node& element, int index)
{
    return new ZCPagesItem(element, index, sideStrings());
}

// ---------------------------------------------------------------------------

void gcWindow_HelpEx::onSettings(const pugi::xml_node& element) { settings.loadXml(element); }

void gcWindow_HelpEx::onGuiEvent(int id)
{
    static const struct {
        const char* key;
        const char* opens;
    } kRoutes[] = {
        {"gui_solving", "Help_Solving"}, {"gui_gameplay", "Help_Gameplay"}, {"gui_tips", "Help_TipsTricks"},
        {"gui_close", "Options"},        {"gui_back", "Help"},
    };
    for (const auto& route : kRoutes) {
        // A route the settings do not name is passed over, so a window file lists just the buttons
        // it has; the first match wins.
        if (!settings.has(route.key) || settings.getInt(route.key) != id)
            continue;
        closeSelf();
        if (manager)
            manager->open(route.opens);
        return;
    }
}

void gcWindow_HelpEx::onItemClicked(ZCPagesItem*)
{
    if (name != "Help_Solving" || !manager)
        return;
    ZCWindow* fade = manager->findWindow(kFade);
    if (!fade) {
        back();
        return;
    }
    // Set before the fade opens, so that it is in place when the fade has appeared. Without a fade
    // window the switch is made at once.
    fade->onShownCallback = Closure<void()>::bind<&gcWindow_HelpEx::back>(this);
    manager->open(kFade);
}

void gcWindow_HelpEx::back()
{
    sideHide(manager, "GP_Menu", 1);
    sideHide(manager, "Title", 1);
    closeSelf();
    if (gcSideHost* host = sideHost())
        host->showTutorials();
    if (ZCWindow* fade = manager ? manager->findOpenWindow(kFade) : nullptr) {
        // Cleared so that a later use of the same fade does not call back into this window.
        fade->onShownCallback = {};
        fade->hide(0);
    }
}
