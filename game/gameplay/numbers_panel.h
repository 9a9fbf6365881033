#pragma once
// The clue numbers of every row (left of the board) or every column (above
// it): the last run of a line nearest the grid, the earlier ones further out,
// a struck run in its own colour with its strike animation over it.
#include <string>
#include <vector>

#include "engine/core/render/animation.h"
#include "engine/core/types.h"
#include "game/gameplay/clue_run.h"

namespace pugi {
class xml_node;
}

namespace ZOR {
class ZC_FONT;
class ZC_FONT_REGISTRY;
}

// Where the numbers of a panel stand; layout and drawing share it.
struct gcNumbersGeometry {
    int orientation = 0;  // 1 the rows (left panel), 0 the columns (upper panel)
    float boardLeft = 0.0f;
    float boardTop = 0.0f;
    ZOR::ZS_VECTOR2 firstShift;  // offset of the number nearest the grid
    int interval = 10;   // pixels between two numbers of one line
    int blockShift = 0;  // along the panel's lines: like the cells, it opens gaps between blocks
    int cellSize = 0;
    int blockSize = 0;
};

// The number of run `fromLast` (0 the line's last run) of line `line`.
ZOR::ZS_POINT numberPosition(const gcNumbersGeometry& geometry, int line, int fromLast);

class gcNumbersPanel {
public:
    using Lines = std::vector<std::vector<gcClueRun*>>;

    explicit gcNumbersPanel(int orientation);

    // Keeps the level's numbers, reads the panel's attributes (false when one
    // is missing) and the element itself as the strike animation.
    bool load(const pugi::xml_node& element, int blockShift, int cellSize, int lineCount, int blockSize);
    void setBoardCorner(float left, float top);
    // Places a copy of the strike animation on every run's number.
    void layout(const Lines* runs);
    // The font by name; none when the registry does not hold it.
    void prepare(const ZOR::ZC_FONT_REGISTRY* fonts);
    // The strike animations give back their textures (board hidden).
    void releaseTextures();
    void update();
    // The numbers, when the panel has its font and its runs.
    void drawNumbers();
    void drawStrikes();

    const gcNumbersGeometry& geometry() const { return geometry_; }
    ZOR::ZC_FONT* font() const { return font_; }
    const std::string& fontName() const { return fontName_; }
    ZOR::ZS_COLOR colour() const { return colour_; }
    ZOR::ZS_COLOR struckColour() const { return struckColour_; }
    int lineCount() const { return lineCount_; }
    const ZOR::G_ANIMATION& strikeAnimation() const { return strikeAnimation_; }

private:
    gcNumbersGeometry geometry_;
    ZOR::ZC_FONT* font_ = nullptr;
    const Lines* runs_ = nullptr;
    ZOR::ZS_COLOR struckColour_ = 0xFFFFFFFF;
    ZOR::ZS_COLOR colour_ = 0xFFFFCC00;
    std::string fontName_;
    ZOR::G_ANIMATION strikeAnimation_;
    int lineCount_ = 0;
};
