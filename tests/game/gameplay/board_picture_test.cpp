// The board drawn with the game's own content on a real OpenGL renderer:
// what a player sees at an opened picture cell, at a closed cell and at a
// struck clue number.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/resources/repository.h"
#include "game/gameplay/element.h"
#include "game/gameplay/numbers_panel.h"
#include "tests/engine/core/render/gl_window.h"
#include "tests/game/gameplay/board_picture.h"

namespace {

const std::string kFixtures = std::string(NONOGRAM_SOURCE_DIR) + "/tests/game/gameplay/fixtures/";

// A texel of one of the game's pictures, as 0xAARRGGBB.
ZOR::ZS_COLOR texel(const std::string& picture, int x, int y) {
    const std::string path = std::string(NONOGRAM_SOURCE_DIR) + "/Resources/data/share/gameplay/" + picture;
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    int width = 0, height = 0, channels = 0;
    unsigned char* data = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()),
                                                &width, &height, &channels, 4);
    if (data == nullptr || x >= width || y >= height) return 0;
    const unsigned char* p = data + (size_t(y) * width + x) * 4;
    const ZOR::ZS_COLOR colour = ZOR::ZS_COLOR(p[3]) << 24 | ZOR::ZS_COLOR(p[0]) << 16 | ZOR::ZS_COLOR(p[1]) << 8 | p[2];
    stbi_image_free(data);
    return colour;
}

bool near(ZOR::ZS_COLOR a, ZOR::ZS_COLOR b, int tolerance) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
    return true;
}

class BoardPictureTest : public GlWindow {
protected:
    void SetUp() override {
        GlWindow::SetUp();
        gRepository = new ZOR::ZC_RESOURCE_REPOSITORY();
        board = std::make_unique<BoardPicture>();
        std::string error;
        ASSERT_TRUE(board->load(kFixtures + "house.xml", kFixtures + "house_playing.txt", error)) << error;
        ASSERT_EQ(renderer.beginFrame(), 1);
        board->draw();
    }
    void TearDown() override {
        renderer.endFrame();
        board.reset();
        delete gRepository;
        gRepository = nullptr;
        GlWindow::TearDown();
    }
    ZOR::ZS_COLOR atCell(int column, int row) {
        const gcElement* cell = board->process->cellAt({column, row});
        return pixel(int(cell->transform.positionX), int(cell->transform.positionY));
    }
    // Whether a pixel near a clue number has the colour.
    bool numberShows(const gcNumbersPanel& panel, int line, int fromLast, ZOR::ZS_COLOR colour) {
        const ZOR::ZS_POINT at = numberPosition(panel.geometry(), line, fromLast);
        for (int y = at.y - 7; y <= at.y + 7; ++y)
            for (int x = at.x - 5; x <= at.x + 5; ++x)
                if (near(pixel(x, y), colour, 8)) return true;
        return false;
    }

    std::unique_ptr<BoardPicture> board;
};

TEST_F(BoardPictureTest, OpenedCellsClosedCellsAndStruckNumbersShowTheirColours) {
    // The picture cell shows the last frame of the square, opaque at its centre.
    EXPECT_TRUE(near(atCell(4, 0), texel("square.png", 3 * 30 + 15, 15), 3)) << std::hex << atCell(4, 0);
    // A closed cell shows the block tile under it.
    const gcElement* closed = board->process->cellAt({6, 7});
    ASSERT_FALSE(closed->opened);
    const int blockX = int(closed->transform.positionX - board->settings.boardLeft) - 152;
    const int blockY = int(closed->transform.positionY - board->settings.boardTop) - 152;
    EXPECT_TRUE(near(atCell(6, 7), texel("block.png", blockX, blockY), 3)) << std::hex << atCell(6, 7);

    // Row 0 is found ("2", struck); row 6 is not ("1 2 1 1").
    const gcNumbersPanel& left = board->process->leftPanel;
    ASSERT_TRUE(board->process->clueRuns.rowRuns()[0][0]->struck);
    ASSERT_FALSE(board->process->clueRuns.rowRuns()[6][0]->struck);
    EXPECT_TRUE(numberShows(left, 0, 0, left.struckColour()));
    EXPECT_FALSE(numberShows(left, 0, 0, left.colour()));
    EXPECT_TRUE(numberShows(left, 6, 0, left.colour()));
    EXPECT_FALSE(numberShows(left, 6, 0, left.struckColour()));
}

}  // namespace
