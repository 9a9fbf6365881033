// Draws windows of the game over a board, with the real renderer and the
// game's own content, into a PNG of 1024 by 768 for a person to look at:
//
//   draw_screen_png OUT.png [options] WINDOW...
//
// WINDOW is a window file's resource name ("data/share/level_screens
// gp_menu.xml"); each is opened in order, the last on top. Options:
//   --board LEVEL STATE   draws that level's board beneath (see board_picture.h)
//   --level KEY           makes that level current ("tutorial01.002")
//   --errors N            hands a won level with N errors to finish windows
// Runs without a display: SDL's offscreen driver is used unless
// SDL_VIDEODRIVER says otherwise.
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_globals.h"
#include "engine/core/render/renderer.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/repository.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/windows/window.h"
#include "engine/scene/windows/window_manager.h"
#include "engine/scene/windows/window_registry.h"
#include "game/app/screens/game_finish.h"
#include "game/app/screens/game_menu.h"
#include "game/app/screens/game_start.h"
#include "game/app/tutorial/tutorial_step.h"
#include "game/progress/game_player.h"
#include "game/progress/settings.h"
#include "tests/engine/core/render/frame_png.h"
#include "tests/game/gameplay/board_picture.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// Run from /tmp, "out.png" becomes "/tmp/out.png". Empty paths and those starting with a slash
// come back unchanged.
std::string absolute(const std::string& path)
{
    return !path.empty() && path[0] != '/' ? currentDirectory() + "/" + path : path;
}

// An empty boardLevel or level means the option was not given. Errors needs -1 for that, since 0
// is a real result.
struct Options {
    std::string out, boardLevel, boardState, level;
    int errors = -1;
    std::vector<std::string> windows;
};

// Each option moves i past its own values. In "OUT --board L S W", i goes from 2 to 4 while
// reading L and S, and the loop's step then reaches W at 5.
bool parse(int argc, char** argv, Options& options)
{
    if (argc < 3) return false;
    options.out = absolute(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--board" && i + 2 < argc) {
            options.boardLevel = absolute(argv[++i]);
            options.boardState = absolute(argv[++i]);
        } else if (arg == "--level" && i + 1 < argc) {
            options.level = argv[++i];
        } else if (arg == "--errors" && i + 1 < argc) {
            options.errors = stringToInt(argv[++i]);
        } else {
            options.windows.push_back(arg);
        }
    }
    // The count check at the top cannot see this case: "OUT --level KEY" has enough arguments but
    // names no window.
    return !options.windows.empty();
}

void loadStrings(ZOR::ZC_STRING_TABLE& table)
{
    // Being static, the parsed document stays alive after this call and outlives the table filled
    // from it.
    static pugi::xml_document document;
    if (!document.load_file(NONOGRAM_SOURCE_DIR "/Resources/data/en/strings.xml")) return;
    // The columns are chosen before the rows are read, as loadRows is given nothing but the first
    // row.
    table.keyColumn = 1;
    table.valueColumn = 2;
    table.loadRows(document.child("Workbook").child("Worksheet").child("Table").child("Row"));
}

// Returns 0 or 1 from a single exit at the end, so that a failure still passes through the
// clean-up and the settings get their own context back.
int draw(const Options& options, ZOR::ZC_RENDERER& renderer)
{
    ZCSettings& settings = ZCSettings::instance();
    auto context = std::make_unique<ZCGameContext>();
    ZCGameContext* own = settings.context;
    // The settings hold a plain pointer to a context that dies with this function, so the previous
    // one must be put back before returning.
    settings.context = context.get();
    settings.editionConfig.setInt("heart", 1);
    loadStrings(context->stringTable);
    for (const char* package : {"data/share/font", "data/share/gui", "data/share/level_screens"})
        gRepository->mount(package);
    // The packs are given the string table, so the strings are loaded first, and a level can be
    // selected only once the packs are known.
    context->packManager.loadPacks(&context->stringTable, "pack.xml");
    if (!options.level.empty()) context->packManager.selectLevel(options.level);
    auto* player = new gcPlayer;
    player->statistic.setInt("money", 1250);
    player->health.count = 3;
    context->playerManager.players.push_back(player);
    context->playerManager.current = player;

    // Registered before any window is loaded, so that a file's type can be made into its class.
    // The cast to the finish window below relies on this.
    registerWindowType("TWindow_TutorialStep", createTutorialStepWindow);
    registerWindowType("TWindow_GameStart", createGameStartWindow);
    registerWindowType("TWindow_GameMenu", createGameMenuWindow);
    registerWindowType("TWindow_GameFinish", createGameFinishWindow);

    int result = 0;
    {
        // The inner block destroys the board and the manager before the packs are cleared and the
        // context is switched back. A board that fails to load only sets the result, which later
        // skips the drawing.
        BoardPicture board;
        std::string error;
        if (!options.boardLevel.empty() && !board.load(options.boardLevel, options.boardState, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            result = 1;
        }
        ZCWindowManager manager(nullptr, &context->stringTable);
        for (const std::string& resource : options.windows) {
            // "data/share/level_screens gp_menu.xml" has its blank at 24, so the 24 characters
            // before it are mounted as the package. A name without a blank mounts nothing.
            const size_t blank = resource.find(' ');
            if (blank != std::string::npos) gRepository->mount(resource.substr(0, blank).c_str());
            ZCWindow* window = manager.loadWindow(resource);
            // The result is handed over before the window opens. Windows of other types, and runs
            // without the errors option, skip this.
            if (auto* finish = dynamic_cast<gcWindow_GameFinish*>(window); finish && options.errors >= 0)
                finish->setResult({83.0f, options.errors, 1, 35});
            manager.open(window->name, 0);
        }
        // Sixty updates of 0.05 pass three seconds of window time without waiting, which gives
        // opening effects time to play out before the single frame is drawn.
        gFrameDelta = 0.05f;
        for (int i = 0; i < 60; ++i) manager.update();
        renderer.clearColor = 0xFF5B6B78;
        if (result == 0 && renderer.beginFrame() == 1) {
            // The board is drawn first so that the windows cover it, and the picture is written
            // before endFrame, while the frame is still open.
            if (!options.boardLevel.empty()) board.draw();
            manager.draw();
            if (!writeFramePng(options.out)) {
                std::fprintf(stderr, "cannot write %s\n", options.out.c_str());
                result = 1;
            }
            renderer.endFrame();
        }
        manager.clear();
    }
    context->packManager.clear();
    settings.context = own;
    return result;
}

}  // namespace

// Exits with 2 for wrong arguments and 1 when the offscreen frame cannot be opened or draw reports
// a failure. The picture's full path goes to standard output only on success, errors to standard
// error, so a script can read the path.
int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s OUT.png [--board LEVEL STATE] [--level KEY] [--errors N] WINDOW...\n", argv[0]);
        return 2;
    }
    if (!openOffscreenFrame("screens", kWidth, kHeight, NONOGRAM_SOURCE_DIR)) return 1;
    const int result = draw(options, *gRenderer);
    closeOffscreenFrame();
    if (result == 0) std::printf("%s\n", options.out.c_str());
    return result;
}
