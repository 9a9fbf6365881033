/*
 * Turns button events into window changes. Packs, trophies and tutorials do nothing when their
 * screen is already open; otherwise the open menu screens are hidden first and the new one
 * follows. Options, shop and offer wall simply open over what is there. Once refresh has hooked
 * the level screen's show and hide callbacks, those switch the back button on and off on the
 * mobile edition.
 */
#include "game/app/screens/sidebar_window.h"

#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/screen_host.h"
#include "game/app/screens/screen_support.h"
#include "game/progress/game_context.h"

void gcWindow_Sidebar::onGuiEvent(int id)
{
    gcScreenHost* host = screenHost();
    switch (id) {
    case ID_PACKS:
        if (isOpen(manager, "Packs"))
            break;
        // Has to come before closeMenuScreens, which hides the very level screen this test looks
        // for.
        if (editionSettings().getInt("free") != 0 && isOpen(manager, "Levels") && host)
            host->showInterstitial("from_levels_to_packs");
        closeMenuScreens(false);
        manager->open("Packs", 0);
        break;
    case ID_TROPHIES:
        if (isOpen(manager, "Trophy"))
            break;
        closeMenuScreens(false);
        if (host)
            host->showTrophies();
        break;
    case ID_OPTIONS:
        manager->open("Options", 0);
        break;
    case ID_BACK:
        back();
        break;
    case ID_SHOP:
        manager->open("Shop", 0);
        break;
    case ID_TUTORIALS:
        if (isOpen(manager, "Tutorial"))
            break;
        closeMenuScreens(false);
        if (host)
            host->showTutorials();
        break;
    case ID_OFFERWALL:
        manager->open("Offerwall", 0);
        break;
    default:
        break;
    }
}

void gcWindow_Sidebar::closeMenuScreens(bool immediately)
{
    for (const char* screen : {"Pack_Title", "Packs", "Level_Title", "Levels", "Tutorial_Title", "Tutorial",
                               "Trophy_Title", "Trophy"})
        hideIfOpen(manager, screen, immediately ? 1 : 0);
}

// Leaving the levels leads to the tutorials when the current pack is one, else to the packs, also
// when there is no context or pack. With no level screen open the way leads to the title, except
// on mobile, where nothing happens.
void gcWindow_Sidebar::back()
{
    if (ZCWindow* levels = manager->findOpenWindow("Levels")) {
        levels->hide(0);
        ZCGameContext* context = screenContext();
        const ZCPack* pack = context ? context->packManager.currentPack : nullptr;
        manager->open(pack && pack->isTutorial() ? "Tutorial" : "Packs", 0);
        return;
    }
    if (!isMobileEdition())
        runAfterFade(manager, this, fadeCovered);
}

// The screens go at once because the fade hides the change; endFade comes last so that the title
// is already open when the picture returns.
void gcWindow_Sidebar::fadeCovered(void* self)
{
    auto* bar = static_cast<gcWindow_Sidebar*>(self);
    ZCWindowManager* manager = bar->manager;
    bar->closeMenuScreens(true);
    if (gcScreenHost* host = screenHost())
        host->closeMenuBars();
    manager->open("Title", 0);
    endFade(manager);
}

void gcWindow_Sidebar::onShowBegin()
{
    if (isMobileEdition())
        setBackOffered(false);
}

void gcWindow_Sidebar::refresh()
{
    // Looks among all windows, not just the open ones, since the callbacks must be in place before
    // the first show.
    ZCWindow* levels = manager ? manager->findWindow("Levels") : nullptr;
    if (!levels)
        return;
    levels->onShownCallback.userData = this;
    levels->onShownCallback.function = levelsShown;
    levels->onHiddenCallback.userData = this;
    levels->onHiddenCallback.function = levelsHidden;
}

void gcWindow_Sidebar::setBackOffered(bool offered)
{
    ZOR::ZC_GUI_OBJECT* button = findControl(ID_BACK);
    if (!button)
        return;
    button->setEnabled(offered);
    button->setVisible(offered);
}

void gcWindow_Sidebar::levelsShown(void* self)
{
    if (isMobileEdition())
        static_cast<gcWindow_Sidebar*>(self)->setBackOffered(true);
}

void gcWindow_Sidebar::levelsHidden(void* self)
{
    if (isMobileEdition())
        static_cast<gcWindow_Sidebar*>(self)->setBackOffered(false);
}
