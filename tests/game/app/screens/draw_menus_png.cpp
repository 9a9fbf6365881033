// Draws the menu screens as a player meets them, from the game's own
// Resources, with the real renderer offscreen, one PNG per screen:
//
//   draw_menus_png OUT_FOLDER
//
// The configuration starts up as the game's does (without a game object),
// the packs, fonts and the window list load, a few profiles and some
// progress are made up, and each screen is opened and left to settle.
#include <SDL.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_globals.h"
#include "engine/core/platform/input.h"
#include "engine/core/render/renderer.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/repository.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/windows/window_confirm.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/confirm_ex_window.h"
#include "game/app/screens/menu_window_types.h"
#include "game/app/window_factory.h"
#include "game/progress/game_player.h"
#include "game/progress/settings.h"
#include "tests/engine/core/render/test_images.h"

namespace {

// One size for the window, the pixels read back and the PNG, so no scaling comes between them.
constexpr int kWidth = 1024, kHeight = 768;

// Reads the current frame back from OpenGL and writes it as a PNG; call it between beginFrame and
// endFrame. The flush comes first so that drawing the renderer still holds back is in the pixels.
bool writeFrame(ZOR::ZC_RENDERER& renderer, const std::string& path)
{
    renderer.flush();
    std::vector<unsigned char> rgba(size_t(kWidth) * kHeight * 4);
    // Rows are to come without padding, as the index arithmetic below counts on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<ZOR::ZS_COLOR> texels(size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // OpenGL counts rows from the bottom and the picture from the top: y = 0 takes row
            // 767, y = 767 takes row 0.
            const unsigned char* p = &rgba[(size_t(kHeight - 1 - y) * kWidth + x) * 4];
            // Packed as 0xAARRGGBB with alpha forced to 255, so blending left in the frame's alpha
            // cannot make the PNG see-through.
            texels[size_t(y) * kWidth + x] = 0xFF000000u | ZOR::ZS_COLOR(p[0]) << 16 | ZOR::ZS_COLOR(p[1]) << 8 | p[2];
        }
    }
    const std::vector<unsigned char> png = testimages::pngOf(kWidth, kHeight, texels);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // Flushing here brings a full disk or an unopened file into the result, which the destructor
    // of the stream would swallow.
    return !png.empty() && file.flush().good();
}

// One picture: its file name in the output folder and the windows it shows.
struct Shot {
    const char* file;
    std::vector<const char*> windows;  // opened at once, in order
};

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

// Advances the windows by a fixed step without waiting: 40 frames are two thirds of a second of
// game time, however long they take to compute.
void settle(ZCWindowManager& manager, int frames)
{
    gFrameDelta = 1.0f / 60;
    for (int i = 0; i < frames; ++i)
        manager.update();
}

}  // namespace

// Exits with 2 for a wrong call, 1 when something could not be set up or written, and 0 when all
// pictures are there.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_FOLDER\n", argv[0]);
        return 2;
    }
    // The last argument 0 keeps a driver the caller has already set.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The path is used after the change of folder below, so a relative one counts from the source
    // folder. The folder must exist, since opening a file creates none.
    const std::string out = std::string(argv[1]) + "/";
    char home[] = "/tmp/draw_menus_XXXXXX";
    // A data folder of its own keeps made-up profiles away from real saves, and the source folder
    // is where the relative "data/..." names are found.
    if (!mkdtemp(home) || setenv("XDG_DATA_HOME", home, 1) != 0 || chdir(NONOGRAM_SOURCE_DIR) != 0) {
        std::fprintf(stderr, "no place to run in\n");
        return 1;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("menus", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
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
    // Far outside the window, so no control is drawn as if the mouse were over it.
    input.moveMouse(-1000, -1000);

    ZCSettings& settings = ZCSettings::instance();
    if (!settings.startUp()) {
        std::fprintf(stderr, "the configuration did not start up\n");
        return 1;
    }
    ZCGameContext& context = *settings.context;
    // Window types and the fallback factory must be known before loadWindowList makes windows from
    // them, and the packs must be loaded before makeProgress can find one.
    registerMenuWindowTypes();
    context.fontRegistry.loadXml("data/share/font fonts.xml");
    context.packManager.loadPacks(&context.stringTable, settings.editionConfig.getText("pack_item"));
    makeProgress(context.packManager);
    ZCWindowManager& manager = context.windowManager;
    manager.fallback = createGameWindow;
    manager.loadWindowList(settings.editionConfig.getText("scenes"));
    gcPlayer* ann = addProfile(context.playerManager, "Ann", 250);
    addProfile(context.playerManager, "Ben 100%", 0);
    addProfile(context.playerManager, "Cleo", 0);
    context.playerManager.current = ann;
    // The windows were loaded before the profiles were added, so they are refreshed to show them.
    for (ZCWindow* loaded : manager.loaded)
        loaded->refresh();
    // The name is that of the second profile, so the question fits the list behind it.
    if (auto* confirm = dynamic_cast<gcWindow_ConfirmEx*>(manager.findWindow("Players_Confirm_Del")))
        confirm->setExtraText(u"Ben 100%");

    const std::vector<Shot> shots = {
        {"title.png", {"Title"}},
        {"players.png", {"Title", "Players"}},
        {"players_delete.png", {"Title", "Players", "Players_Confirm_Del"}},
        {"packs.png", {"Back", "Sidebar", "Packs"}},
        {"levels.png", {"Back", "Sidebar", "Level_Title", "Levels"}},
        {"tutorial.png", {"Back", "Sidebar", "Tutorial"}},
        {"pack_buy.png", {"Back", "Sidebar", "Packs", "confirm_pack_buy"}},
    };
    int result = 0;
    renderer->clearColor = 0xFF000000;
    for (const Shot& shot : shots) {
        // Each picture starts from no open windows, so nothing of the last one shows. The outer
        // loop repeats because closing may take more than one round.
        while (!manager.openStack.empty()) {
            // Goes over a copy, because hide may change openStack during the loop.
            for (ZCWindow* open : std::vector<ZCWindow*>(manager.openStack))
                open->hide(1);
            settle(manager, 2);
        }
        for (const char* name : shot.windows)
            manager.open(name, 1);
        // Does nothing except in the shot that has this window open. The text fills the price into
        // its message.
        if (auto* buy = dynamic_cast<ZCWindow_Confirm*>(manager.findOpenWindow("confirm_pack_buy")))
            buy->setMessage({u"300"});
        // Long enough for opening animations to end before the frame is drawn.
        settle(manager, 40);
        if (renderer->beginFrame() != 1) {
            std::fprintf(stderr, "the frame did not begin\n");
            // A frame that does not begin ends the run; a picture that cannot be written only sets
            // the exit code, and the others are still tried.
            result = 1;
            break;
        }
        manager.draw();
        if (!writeFrame(*renderer, out + shot.file)) {
            std::fprintf(stderr, "cannot write %s\n", (out + shot.file).c_str());
            result = 1;
        } else {
            std::printf("%s%s\n", out.c_str(), shot.file);
        }
        renderer->endFrame();
    }
    // The configuration goes down while the globals it was started with still stand. Then the
    // repository goes before the renderer, and the renderer before the window it was set up on.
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
