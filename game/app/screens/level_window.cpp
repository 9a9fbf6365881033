#include "game/app/screens/level_window.h"

#include "engine/core/resources/repository.h"
#include "engine/scene/gui/page_number.h"
#include "engine/scene/pages/pages.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/menu_items.h"
#include "game/app/screens/screen_host.h"
#include "game/app/screens/screen_support.h"
#include "game/gameplay/gameplay.h"
#include "game/progress/game_context.h"
#include "game/progress/game_player.h"

namespace {

// The bars the level start waits for (the game object sets its completion on
// the first of them that is open).
const char* const kLevelBars[] = {"Sumie", "Stars", "Heart", "Sidebar"};

}  // namespace

void gcWindow_Level::onSettings(const pugi::xml_node& element) { settings.loadXml(element); }

void gcWindow_Level::onShowBegin()
{
    ZCGameContext* context = screenContext();
    ZCPack* pack = context ? context->packManager.currentPack : nullptr;
    if (!pack)
        return;
    if (pages && pages != &pack->levels)
        removeBorrowedBot(pages);
    pages = &pack->levels;
    pages->delegate = this;
    pages->transform.parent = windowTransform;
    pages->mobile = isMobileEdition();
    if (settings.has("gui_pagination"))
        pages->setPageNumberWidget(dynamic_cast<ZCGUI_PageNumber*>(findControl(settings.getInt("gui_pagination"))));
    pages->loadResources();
    pages->pageByPage = true;
    pages->attachItems();
    refreshLevelItems(pages->items);
    removeBorrowedBot(pages);
    addBorrowedBot(pages);
}

void gcWindow_Level::onShown()
{
    if (!pages)
        return;
    pages->pageByPage = false;
    pages->attachItems();
}

void gcWindow_Level::onHideBegin()
{
    hideIfOpen(manager, "Level_Title", 0);
    if (!pages)
        return;
    pages->pageByPage = true;
    pages->attachItems();
}

void gcWindow_Level::onHidden()
{
    if (pages)
        removeBorrowedBot(pages);
}

void gcWindow_Level::refresh()
{
    if (pages)
        refreshLevelItems(pages->items);
}

void gcWindow_Level::onItemClicked(ZCPagesItem* item)
{
    ZCGameContext* context = screenContext();
    const ZCPack* pack = context ? context->packManager.currentPack : nullptr;
    if (!item || !pack)
        return;
    const bool tutorial = pack->isTutorial();
    if (!tutorial && editionSettings().getInt("heart") != 0) {
        gcPlayer* player = currentGamePlayer();
        if (!player)
            return;
        if (player->health.count <= 0) {
            manager->openConfirm("confirm_health_is_empty", this, healthAnswered);
            return;
        }
    }
    if (item->property.getInt("is_open") == 0)
        return;
    chosenLevel = item->property.getText("name");
    runAfterFade(manager, this, fadeCovered);
}

void gcWindow_Level::healthAnswered(void* self, int answer)
{
    if (answer == 1)
        static_cast<gcWindow_Level*>(self)->manager->open("Shop", 0);
}

void gcWindow_Level::fadeCovered(void* self)
{
    auto* window = static_cast<gcWindow_Level*>(self);
    if (ZCWindow* fade = window->manager->findWindow(kFadeWindow))
        fade->onShownCallback = {};
    if (gcScreenHost* host = screenHost())
        host->closeLevelScreens(window, levelScreensClosed);
    else
        window->startChosenLevel();
}

void gcWindow_Level::levelScreensClosed(void* self) { static_cast<gcWindow_Level*>(self)->startChosenLevel(); }

void gcWindow_Level::startChosenLevel()
{
    // The completion waits on the first open bar; it is taken off that bar,
    // wherever it was set, so no later hide starts this level again.
    for (const char* bar : kLevelBars) {
        ZCWindow* window = manager->findWindow(bar);
        if (window && window->onHiddenCallback.function == levelScreensClosed && window->onHiddenCallback.userData == this)
            window->onHiddenCallback = {};
    }
    if (gcScreenHost* host = screenHost())
        host->startLevel(chosenLevel);
    endFade(manager);
    // A window still animating gives its textures back at the end of its
    // hide, so the fade keeps drawing until it is gone; one that stands
    // shown keeps them.
    for (ZCWindow* window : manager->loaded) {
        if (window->loaded && !(window->isShown() && !window->isAnimating()))
            manager->unloadWindow(window->name);
    }
    if (gRepository)
        gRepository->releaseUnused();
}
