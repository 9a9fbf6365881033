/*
 * Places and draws the clue numbers along one side of the board, with a strike animation over each
 * struck run. After load and setBoardCorner, layout gives every run its own positioned copy of the
 * strike, and prepare finds the font; updating and drawing then work from those. The runs belong
 * to the caller and must outlive their use here, since only a pointer to them is kept.
 */
#include "game/gameplay/numbers_panel.h"

#include <pugixml.hpp>

#include "engine/core/text/conversions.h"
#include "engine/core/text/font.h"
#include "engine/core/text/font_registry.h"

ZOR::ZS_POINT numberPosition(const gcNumbersGeometry& g, int line, int fromLast) {
    const bool rows = g.orientation == 1;
    const float along = rows ? g.boardTop + g.firstShift.y : g.boardLeft + g.firstShift.x;
    // Every block start up to this line, the first included, shifts it once.
    const int blockStarts = g.blockSize != 0 ? line / g.blockSize + 1 : 0;
    const int linePosition = int(along) + line * g.cellSize - blockStarts * g.blockShift;
    const float outward = rows ? g.boardLeft - g.firstShift.x : g.boardTop - g.firstShift.y;
    // Numbers are counted from the line's last, which stands nearest the board. With left 200, a
    // first shift of 15 and an interval of 18, the last is at x 185 and the one before it at 167.
    const int runPosition = int(outward) - fromLast * g.interval;
    return rows ? ZOR::ZS_POINT{runPosition, linePosition} : ZOR::ZS_POINT{linePosition, runPosition};
}

gcNumbersPanel::gcNumbersPanel(int orientation) { geometry_.orientation = orientation; }

bool gcNumbersPanel::load(const pugi::xml_node& element, int blockShift, int cellSize, int lineCount, int blockSize) {
    geometry_.blockShift = blockShift;
    geometry_.cellSize = cellSize;
    geometry_.blockSize = blockSize;
    lineCount_ = lineCount;
    const char* required[] = {"font", "font_color", "font_cross", "interval", "shift_first"};
    for (const char* name : required)
        if (!element.attribute(name)) return false;
    fontName_ = element.attribute("font").value();
    colour_ = hexTextToColor(element.attribute("font_color").value());
    struckColour_ = hexTextToColor(element.attribute("font_cross").value());
    geometry_.interval = stringToInt(element.attribute("interval").value());
    geometry_.firstShift = {};
    geometry_.firstShift.parse(element.attribute("shift_first").value());
    // Starts from a fresh animation, so that nothing of an earlier load remains.
    strikeAnimation_ = ZOR::G_ANIMATION();
    return strikeAnimation_.loadXml(element);
}

void gcNumbersPanel::setBoardCorner(float left, float top) {
    geometry_.boardLeft = left;
    geometry_.boardTop = top;
}

void gcNumbersPanel::layout(const Lines* runs) {
    strikeAnimation_.acquireTexture();
    runs_ = runs;
    if (runs_ == nullptr) return;
    for (size_t line = 0; line < runs_->size(); ++line) {
        const std::vector<gcClueRun*>& lineRuns = (*runs_)[line];
        for (size_t i = 0; i < lineRuns.size(); ++i) {
            ZOR::G_ANIMATION& strike = lineRuns[i]->strikeAnimation;
            // Assigned anew before the offset is added, so a repeated layout does not push the
            // strikes further each time.
            strike = strikeAnimation_;
            // The strike's own position is an offset from its number.
            const ZOR::ZS_POINT at = numberPosition(geometry_, int(line), int(lineRuns.size() - 1 - i));
            strike.transform()->positionX += float(at.x);
            strike.transform()->positionY += float(at.y);
        }
    }
}

void gcNumbersPanel::prepare(const ZOR::ZC_FONT_REGISTRY* fonts) {
    // An unknown font leaves null, and drawNumbers then draws nothing.
    font_ = fonts != nullptr ? fonts->find(fontName_) : nullptr;
}

void gcNumbersPanel::releaseTextures() {
    strikeAnimation_.releaseTexture();
    if (runs_ == nullptr) return;
    for (const auto& line : *runs_)
        for (gcClueRun* run : line) run->strikeAnimation.releaseTexture();
}

void gcNumbersPanel::update() {
    if (runs_ == nullptr) return;
    for (const auto& line : *runs_)
        for (gcClueRun* run : line)
            if (run->struck) run->strikeAnimation.update();
}

void gcNumbersPanel::drawNumbers() {
    if (font_ == nullptr || runs_ == nullptr) return;
    // The font comes from the registry and may serve other texts, so its hot spot is put back
    // after drawing.
    const int savedHotSpot = font_->hotSpot;
    font_->hotSpot = 4;
    for (size_t line = 0; line < runs_->size(); ++line) {
        const std::vector<gcClueRun*>& lineRuns = (*runs_)[line];
        for (size_t i = 0; i < lineRuns.size(); ++i) {
            const gcClueRun& run = *lineRuns[i];
            const ZOR::ZS_POINT at = numberPosition(geometry_, int(line), int(lineRuns.size() - 1 - i));
            font_->color = run.struck ? struckColour_ : colour_;
            font_->drawFormat(float(at.x), float(at.y), u"%i", {run.length});
        }
    }
    font_->hotSpot = savedHotSpot;
}

void gcNumbersPanel::drawStrikes() {
    if (runs_ == nullptr) return;
    for (const auto& line : *runs_)
        for (gcClueRun* run : line)
            if (run->struck) run->strikeAnimation.draw();
}
