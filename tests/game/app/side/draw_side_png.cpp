// Draws the shop, options, help, bar and trophy screens as a player meets
// them, from the game's own Resources, with the real renderer offscreen,
// one PNG per screen:
//
//   draw_side_png OUT_FOLDER
//
// The configuration starts up as the game's does (without a game object),
// the packs, fonts, store, trophies and the window list load, a profile with
// some money, hearts and trophies is made up, and each screen is opened and
// left to settle.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/side_window_types.h"
#include "game/app/screens/trophy_get_window.h"
#include "game/app/window_factory.h"
#include "game/progress/game_player.h"
#include "tests/game/app/screen_shots.h"

namespace {

// A missing document gives false. One that was found is released whether or not the store accepted
// it, which is why the result is kept in a local first.
bool loadStore(ZCGameContext& context, const std::string& resourceName)
{
    pugi::xml_document* document = getResourceXml(resourceName);
    if (!document)
        return false;
    const bool loaded = context.storeItems.load(document->document_element());
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    return loaded;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_FOLDER\n", argv[0]);
        return 2;
    }
    screenshots::Stage stage;
    if (!stage.start("side"))
        return 1;
    ZCSettings& settings = ZCSettings::instance();
    ZCGameContext& context = stage.context();
    registerSideWindowTypes();
    loadStore(context, settings.editionConfig.getText("store"));
    context.trophies.load(settings.editionConfig.getText("trophies"));
    auto* player = new gcPlayer;
    player->name = u"Ann";
    player->items["life"] = 5;
    player->health.count = 3;
    player->health.countdown = 754.0;
    player->statistic.setInt("money", 250);
    player->sound_volume = 0.8f;
    player->music_volume = 0.4f;
    context.playerManager.players.push_back(player);
    context.playerManager.current = player;
    for (const char* earned : {"achievements_txt_training01_name", "achievements_txt_pack01_name",
                               "achievements_txt_currency01_name"})
        if (ZOR::G_TROPHY* trophy = context.trophies.find(earned))
            trophy->achieved = true;

    ZCWindowManager& manager = context.windowManager;
    manager.fallback = createGameWindow;
    manager.loadWindowList(settings.editionConfig.getText("scenes"));
    for (ZCWindow* loaded : manager.loaded)
        loaded->refresh();

    const std::vector<screenshots::Shot> shots = {
        {"shop.png", {"Heart", "Sumie", "Shop"}},
        {"options.png", {"Options"}},
        {"credits.png", {"Options", "Credits"}},
        {"help.png", {"Help"}},
        {"help_solving.png", {"Help_Solving"}},
        {"help_gameplay.png", {"Help_Gameplay"}},
        {"help_tips.png", {"Help_TipsTricks"}},
        {"bars.png", {"Heart", "Sumie", "FeedBack_Heart"}},
        {"trophy.png", {"Heart", "Sumie", "Trophy"}},
        {"trophy_get.png", {"Trophy_Get"}},
        {"offerwall.png", {"Offerwall"}},
    };
    const int result = stage.draw(argv[1], shots, 0xFF1E2430, [&manager, &context] {
        if (auto* popup = dynamic_cast<gcWindow_TrophyGet*>(manager.findWindow("Trophy_Get")))
            popup->addTrophy(context.trophies.find("achievements_txt_currency01_name"));
    });
    stage.finish();
    return result;
}
