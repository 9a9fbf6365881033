/*
 * Gives the menu screens their access to the game context, the windows they open or hide, and the
 * creation of profiles. A covered change of screens is a pair of calls: runAfterFade() stores a
 * callback in the fade window and opens it, and endFade() drops that callback and hides the
 * window. A new profile likewise takes two steps, openNameEntry() for the name and
 * createCurrentPlayer() once it is confirmed.
 */
#include "game/app/screens/screen_support.h"

#include "engine/core/text/localisation.h"
#include "engine/scene/gui/gui_object.h"
#include "engine/scene/gui/linebox.h"
#include "engine/scene/windows/window.h"
#include "engine/scene/windows/window_editbox.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/screen_host.h"
#include "game/progress/game_player.h"
#include "game/progress/settings.h"

ZCGameContext* screenContext() { return ZCSettings::instance().context; }

const ZCPropertyMap& editionSettings() { return ZCSettings::instance().editionConfig; }

bool isMobileEdition() { return ZCSettings::instance().isMobilePlatform(); }

ZOR::WString localisedText(const std::string& key)
{
    ZCGameContext* context = screenContext();
    return context ? context->stringTable.lookupWide(key) : ZOR::WString();
}

void runAfterFade(ZCWindowManager* manager, void* target, void (*covered)(void* target))
{
    ZCWindow* fade = manager ? manager->findWindow(kFadeWindow) : nullptr;
    // Without a fade window the callback runs before this function returns, so the caller must
    // have its state ready by then.
    if (!fade) {
        covered(target);
        return;
    }
    // Stored before the window opens, so the callback is in place whenever the fade reports itself
    // shown. The target is a bare pointer and must stay valid until endFade() clears it.
    fade->onShownCallback.userData = target;
    fade->onShownCallback.function = covered;
    manager->open(kFadeWindow, 0);
}

void endFade(ZCWindowManager* manager)
{
    ZCWindow* fade = manager ? manager->findWindow(kFadeWindow) : nullptr;
    if (!fade)
        return;
    // Cleared so that a later showing of the same fade does not call the target of an earlier
    // change.
    fade->onShownCallback = {};
    fade->hide(0);
}

void hideIfOpen(ZCWindowManager* manager, const std::string& name, int immediately)
{
    if (ZCWindow* window = manager ? manager->findOpenWindow(name) : nullptr)
        window->hide(immediately);
}

bool isOpen(const ZCWindowManager* manager, const std::string& name)
{
    return manager && manager->findOpenWindow(name);
}

void refreshLoadedWindows(ZCWindowManager* manager)
{
    if (!manager)
        return;
    for (ZCWindow* window : manager->loaded)
        window->refresh();
}

namespace {

bool nameIsFree(void*, const ZOR::WString& name)
{
    ZCGameContext* context = screenContext();
    // With no context there are no profiles to compare with, so the name passes.
    return !context || !context->playerManager.findPlayer(name);
}

}  // namespace

ZCWindow_Editbox* openNameEntry(ZCWindowManager* manager, void* target,
                                void (*answer)(void* target, bool ok, const ZOR::WString& name))
{
    auto* entry = dynamic_cast<ZCWindow_Editbox*>(manager ? manager->findWindow("Players_EditBox") : nullptr);
    if (!entry)
        return nullptr;
    // Both callbacks are set again at each opening, replacing those of whichever screen asked
    // before.
    entry->validator.userData = nullptr;
    entry->validator.function = nameIsFree;
    entry->onAnswer.userData = target;
    entry->onAnswer.function = answer;
    manager->open(entry->name, 0);
    return entry;
}

bool createCurrentPlayer(const ZOR::WString& name)
{
    gcScreenHost* host = screenHost();
    ZCGameContext* context = screenContext();
    if (!host || !context)
        return false;
    gcPlayer* player = host->addPlayer(name);
    if (!player)
        return false;
    // Selected before saving, so the save happens with the new profile already current. A failed
    // creation has returned above and leaves the earlier selection alone.
    context->playerManager.selectPlayer(player);
    host->saveAll();
    return true;
}
