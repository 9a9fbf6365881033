/*
 * Connects the side screens to the game object, the context and the string table, and copes with
 * each of them being absent. Requests go through sideHost(), which prefers the host set last and
 * otherwise offers the game object once it exists. Commands and saves are dropped without a host,
 * whereas store items can still be found through the context. The remaining functions find widgets
 * and windows, or attach a paged layout to a window.
 */
#include "game/app/screens/side_support.h"

#include <pugixml.hpp>

#include "engine/scene/pages/pages.h"
#include "engine/scene/windows/window.h"
#include "game/progress/settings.h"

#include "engine/core/text/conversions.h"
#include "engine/core/text/localisation.h"
#include "engine/scene/gui/wlabel.h"
#include "engine/scene/windows/window.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/gameplay_port.h"
#include "game/app/screens/side_host.h"
#include "game/progress/game_player.h"
#include "game/progress/settings.h"

namespace {

gcSideHost* gSideHost = nullptr;

// The game object as the screens' host.
class gcGameSideHost : public gcSideHost {
public:
    void command(const std::string& text) override { game()->command(text); }
    void saveAll() override { game()->saveAll(); }
    bool isLevelActive() override
    {
        gcGameplayPort* gameplay = game()->gameplay;
        return gameplay && gameplay->isActive();
    }
    bool isHintRefillAvailable() override
    {
        gcGameplayPort* gameplay = game()->gameplay;
        return gameplay && gameplay->isHintRefillAvailable();
    }
    const ZCStoreItem* findStoreItem(const std::string& name) override { return game()->findStoreItem(name); }
    void showTutorials() override { game()->showTutorials(); }
    ZCInAppStore* inAppStore() override { return game()->inAppStore; }
    ZCAdRegistry* adRegistry() override { return game()->adRegistry; }

private:
    // The methods above use this result unchecked. They rely on sideHost() handing out this
    // adapter only while a game exists, so fetch the host for each use rather than keeping the
    // pointer.
    static gcGame* game() { return gcGame::fromContext(); }
};

}  // namespace

gcSideHost* sideHost()
{
    static gcGameSideHost gameHost;
    if (gSideHost)
        return gSideHost;
    // The check is made at each call, so the answer changes from null to the adapter as soon as
    // the game object appears.
    return gcGame::fromContext() ? &gameHost : nullptr;
}

// Null removes the set host and lets sideHost() fall back to the game object. The host is not
// owned and must stay alive while it is set.
void setSideHost(gcSideHost* host) { gSideHost = host; }

ZCGameContext* sideContext() { return ZCSettings::instance().context; }

gcPlayer* sidePlayer()
{
    ZCGameContext* context = sideContext();
    // Null also when the current player is not a gcPlayer, so callers need just one check for both
    // cases.
    return context ? dynamic_cast<gcPlayer*>(context->playerManager.current) : nullptr;
}

const ZOR::ZC_STRING_TABLE* sideStrings()
{
    ZCGameContext* context = sideContext();
    return context ? &context->stringTable : nullptr;
}

ZOR::WString sideLocalised(const std::string& key)
{
    const ZOR::ZC_STRING_TABLE* strings = sideStrings();
    // Without a string table the key itself is shown, which leaves a readable label instead of an
    // empty one.
    return strings ? strings->lookupWide(key) : utf8ToWide(key);
}

// Any text in the setting turns this on, so even "0" counts as an in-app edition.
bool sideInAppEdition() { return !ZCSettings::instance().editionConfig.getText("inapp").empty(); }

void sideCommand(const std::string& text)
{
    if (gcSideHost* host = sideHost())
        host->command(text);
}

void sideSaveAll()
{
    if (gcSideHost* host = sideHost())
        host->saveAll();
}

bool sideLevelActive()
{
    gcSideHost* host = sideHost();
    return host && host->isLevelActive();
}

const ZCStoreItem* sideFindStoreItem(const std::string& name)
{
    // A host's answer is final, even when it is null; the lookup below serves only when there is
    // no host.
    if (gcSideHost* host = sideHost())
        return host->findStoreItem(name);
    gcPlayer* player = sidePlayer();
    ZCGameContext* context = sideContext();
    // The player's count selects the tier: with 2 of a good owned, the search is made for that
    // name with 2.
    return player && context ? context->storeItems.findItem(name, player->itemCount(name)) : nullptr;
}

ZOR::ZC_GUI_WLABEL* sideLabel(ZOR::ZC_GUI_OBJECT* root, int id) { return sideWidget<ZOR::ZC_GUI_WLABEL>(root, id); }

bool sideIsOpen(const ZCWindowManager* manager, const std::string& name)
{
    return manager && manager->findOpenWindow(name);
}

void sideHide(ZCWindowManager* manager, const std::string& name, int immediately)
{
    if (ZCWindow* window = manager ? manager->findOpenWindow(name) : nullptr)
        window->hide(immediately);
}

// Returns the node's "gui" number, or 0 when either the node or that attribute is missing, so 0
// does not tell whether pages were loaded. The window only borrows the pages: the caller keeps
// them alive and must take them off the window before they are destroyed.
int loadEmbeddedPages(ZCWindow* window, ZCPages& pages, const pugi::xml_node& element)
{
    pugi::xml_node node = element.child("pages");
    if (!node)
        return 0;
    // Set before the layout is read, so the platform is known while the pages are being built.
    pages.mobile = ZCSettings::instance().isMobilePlatform();
    pages.loadLayoutFile(node.attribute("file").value(), sideStrings(), ZCPages::ItemMaker());
    window->addBorrowedBot(&pages);
    return node.attribute("gui").as_int(0);
}
