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
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_globals.h"
#include "engine/core/platform/input.h"
#include "engine/core/platform/main_window.h"
#include "engine/core/render/renderer.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/side_window_types.h"
#include "game/app/screens/trophy_get_window.h"
#include "game/app/window_factory.h"
#include "game/progress/game_player.h"
#include "game/progress/settings.h"
#include "tests/engine/core/render/frame_png.h"

namespace {

// The window is created at this size, and the mouse is later parked at -1000, -1000, well outside
// these bounds.
constexpr int kWidth = 1024, kHeight = 768;

// One picture and the screens it needs. The windows share the stack in the order listed, so a bar
// such as "Heart" is opened before the "Shop" that appears with it.
struct Shot {
    const char* file;
    std::vector<const char*> windows;  // opened at once, in order
};

// Time moves in fixed steps of 1/60 s instead of by the clock, so a picture does not depend on how
// fast the machine is. 40 frames stand for about 0.67 s and 2 frames for about 0.03 s. The global
// delta keeps this value afterwards.
void settle(ZCWindowManager& manager, int frames)
{
    gFrameDelta = 1.0f / 60;
    for (int i = 0; i < frames; ++i)
        manager.update();
}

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
    // The last argument, 0, keeps a video driver that the caller has already set in the
    // environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const std::string out = std::string(argv[1]) + "/";
    char home[] = "/tmp/draw_side_XXXXXX";
    // mkdtemp writes the folder's final name into the array, so it cannot be a string constant.
    // The data folder is replaced even if one is set, which keeps the made-up profile away from a
    // real player's files. After chdir, relative paths start at the source folder, and that
    // includes a relative OUT_FOLDER.
    if (!mkdtemp(home) || setenv("XDG_DATA_HOME", home, 1) != 0 || chdir(NONOGRAM_SOURCE_DIR) != 0) {
        std::fprintf(stderr, "no place to run in\n");
        return 1;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("side", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    auto renderer = std::make_unique<ZOR::ZC_RENDERER>();
    if (!window || renderer->init(window) != 1) {
        std::fprintf(stderr, "no OpenGL window: %s\n", SDL_GetError());
        return 1;
    }
    gRenderer = renderer.get();
    gRepository = new ZOR::ZC_RESOURCE_REPOSITORY();
    resourcePaths();
    ZOR::ZC_INPUT input;
    gInput = &input;
    gMousePos = &input.mouse;
    // Parked outside the window, the pointer cannot rest on a button and change how it is drawn.
    input.moveMouse(-1000, -1000);
    // The desktop of a player who may choose the window's mode.
    gDesktopWidth = 1280;
    gDesktopHeight = 1024;

    ZCSettings& settings = ZCSettings::instance();
    if (!settings.startUp()) {
        std::fprintf(stderr, "the configuration did not start up\n");
        return 1;
    }
    ZCGameContext& context = *settings.context;
    // The types have to be registered before loadWindowList, which creates windows from them.
    // Strings, store, trophies and the current player are also in place by then.
    registerSideWindowTypes();
    context.fontRegistry.loadXml("data/share/font fonts.xml");
    context.packManager.loadPacks(&context.stringTable, settings.editionConfig.getText("pack_item"));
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
    // Set before the list is loaded, so that the manager can turn to it for the game's own window
    // classes.
    manager.fallback = createGameWindow;
    manager.loadWindowList(settings.editionConfig.getText("scenes"));
    for (ZCWindow* loaded : manager.loaded)
        loaded->refresh();

    const std::vector<Shot> shots = {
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
    int result = 0;
    renderer->clearColor = 0xFF1E2430;
    for (const Shot& shot : shots) {
        // Hiding needs frames to take effect, so the loop hides and settles until the stack is
        // empty. The inner loop walks a copy because hide may change openStack while it runs.
        while (!manager.openStack.empty()) {
            for (ZCWindow* open : std::vector<ZCWindow*>(manager.openStack))
                open->hide(1);
            settle(manager, 2);
        }
        // The pop-up gets its trophy before it is opened. This happens ahead of each shot, whether
        // or not the shot shows the pop-up, and a null from the lookup or the cast skips it.
        if (auto* popup = dynamic_cast<gcWindow_TrophyGet*>(manager.findWindow("Trophy_Get")))
            popup->addTrophy(context.trophies.find("achievements_txt_currency01_name"));
        for (const char* name : shot.windows)
            manager.open(name, 1);
        // Gives the opening animations their time before the picture is taken.
        settle(manager, 40);
        // A frame that cannot begin ends the run, but through the shutdown below. A picture that
        // cannot be written only sets the exit code to 1, and the next shot is still tried.
        if (renderer->beginFrame() != 1) {
            std::fprintf(stderr, "the frame did not begin\n");
            result = 1;
            break;
        }
        manager.draw();
        // The picture is taken after drawing and before endFrame finishes the frame.
        if (!writeFramePng(out + shot.file)) {
            std::fprintf(stderr, "cannot write %s\n", (out + shot.file).c_str());
            result = 1;
        } else {
            std::printf("%s%s\n", out.c_str(), shot.file);
        }
        renderer->endFrame();
    }
    // The order matters: the settings shut down while the repository and the renderer still exist,
    // and the renderer goes before the window it was initialised on.
    settings.shutDown();
    gInput = nullptr;
    delete gRepository;
    gRepository = nullptr;
    gRenderer = nullptr;
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return result;
}
