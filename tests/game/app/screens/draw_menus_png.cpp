// Draws the menu screens as a player meets them, from the game's own
// Resources, with the real renderer offscreen, one PNG per screen:
//
//   draw_menus_png OUT_FOLDER
//
// The configuration starts up as the game's does (without a game object),
// the packs, fonts and the window list load, a few profiles and some
// progress are made up, and each screen is opened and left to settle.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/text/conversions.h"
#include "engine/scene/windows/window_confirm.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/confirm_ex_window.h"
#include "game/app/screens/menu_window_types.h"
#include "game/app/window_factory.h"
#include "game/progress/game_player.h"
#include "tests/game/app/screen_shots.h"

namespace {

// The new player is handed to the manager's list as a raw pointer; the returned one is for
// choosing the current player, not for deleting.
gcPlayer* addProfile(ZCPlayerManager& players, const char* name, int money)
{
    auto* player = new gcPlayer;
    player->name = utf8ToWide(name);
    player->statistic.setInt("money", money);
    player->health.count = 5;
    players.players.push_back(player);
    return player;
}

// Some progress: the first pack half played, the second waiting for stars.
void makeProgress(ZCPackManager& packs)
{
    // Without this pack the progress and the current pack stay as they were loaded.
    ZCPack* first = packs.findPack("pack01", 0);
    if (!first)
        return;
    first->property.setBool("is_open", true);
    const int stars[] = {3, 2, 1, 0};
    for (size_t i = 0; i < first->levelCount(); ++i) {
        // The first four levels are open with 3, 2, 1 and 0 stars; the fifth and later ones are
        // closed with none. The test i < 4 also keeps the index inside stars.
        first->levelAt(i)->property.setBool("is_open", i < 4);
        first->levelAt(i)->property.setInt("stars", i < 4 ? stars[i] : 0);
    }
    packs.currentPack = first;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_FOLDER\n", argv[0]);
        return 2;
    }
    screenshots::Stage stage;
    if (!stage.start("menus"))
        return 1;
    ZCSettings& settings = ZCSettings::instance();
    ZCGameContext& context = stage.context();
    registerMenuWindowTypes();
    makeProgress(context.packManager);
    ZCWindowManager& manager = context.windowManager;
    manager.fallback = createGameWindow;
    manager.loadWindowList(settings.editionConfig.getText("scenes"));
    gcPlayer* ann = addProfile(context.playerManager, "Ann", 250);
    addProfile(context.playerManager, "Ben 100%", 0);
    addProfile(context.playerManager, "Cleo", 0);
    context.playerManager.current = ann;
    for (ZCWindow* loaded : manager.loaded)
        loaded->refresh();
    if (auto* confirm = dynamic_cast<gcWindow_ConfirmEx*>(manager.findWindow("Players_Confirm_Del")))
        confirm->setExtraText(u"Ben 100%");

    const std::vector<screenshots::Shot> shots = {
        {"title.png", {"Title"}},
        {"players.png", {"Title", "Players"}},
        {"players_delete.png", {"Title", "Players", "Players_Confirm_Del"}},
        {"packs.png", {"Back", "Sidebar", "Packs"}},
        {"levels.png", {"Back", "Sidebar", "Level_Title", "Levels"}},
        {"tutorial.png", {"Back", "Sidebar", "Tutorial"}},
        {"pack_buy.png", {"Back", "Sidebar", "Packs", "confirm_pack_buy"}},
    };
    const int result = stage.draw(argv[1], shots, 0xFF000000, {}, [&manager] {
        if (auto* buy = dynamic_cast<ZCWindow_Confirm*>(manager.findOpenWindow("confirm_pack_buy")))
            buy->setMessage({u"300"});
    });
    stage.finish();
    return result;
}
