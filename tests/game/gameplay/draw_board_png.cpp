// Draws a level's board in a given state, with the real renderer and the
// game's own content, into a PNG of 1024 by 768 for a person to look at:
//
//   draw_board_png LEVEL STATE OUT.png
//
// LEVEL is a level file, STATE a state file (board_picture.h tells its
// form). Runs without a display: SDL's offscreen driver is used unless
// SDL_VIDEODRIVER says otherwise.
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/engine_globals.h"
#include "engine/core/render/renderer.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/repository.h"
#include "tests/engine/core/render/frame_png.h"
#include "tests/game/gameplay/board_picture.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

std::string absolute(const std::string& path) {
    return !path.empty() && path[0] != '/' ? currentDirectory() + "/" + path : path;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s LEVEL STATE OUT.png\n", argv[0]);
        return 2;
    }
    const std::string levelPath = absolute(argv[1]), statePath = absolute(argv[2]), out = absolute(argv[3]);
    if (!openOffscreenFrame("board", kWidth, kHeight, NONOGRAM_SOURCE_DIR)) return 1;
    ZOR::ZC_RENDERER* renderer = gRenderer;

    int result = 0;
    {
        BoardPicture board;
        std::string error;
        renderer->clearColor = 0xFF5B6B78;
        if (!board.load(levelPath, statePath, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            result = 1;
        } else if (renderer->beginFrame() != 1) {
            std::fprintf(stderr, "the frame did not begin\n");
            result = 1;
        } else {
            board.draw();
            if (!writeFramePng(out)) {
                std::fprintf(stderr, "cannot write %s\n", out.c_str());
                result = 1;
            }
            renderer->endFrame();
        }
    }
    closeOffscreenFrame();
    if (result == 0) std::printf("%s\n", out.c_str());
    return result;
}
