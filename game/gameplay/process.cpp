/*
 * Builds a level's board from XML, draws it, answers questions about its cells and keeps the
 * record of found cells. load() runs its stages in a fixed order, since the bonus choice and the
 * clue runs read the lists that createCells() fills. LIST_ALL owns the cells and the other lists
 * hold plain pointers to the same objects, so clear() drops whatever uses the cells before it
 * deletes them. During play an open command reports through the hub to onCellOpened(), its undo to
 * onCellsTakenBack(), and completion() reads the list these two maintain.
 */
#include "game/gameplay/process.h"

#include <algorithm>
#include <memory>
#include <pugixml.hpp>

#include "engine/core/platform/input.h"
#include "engine/core/resources/repository.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/events/event_dispatcher.h"
#include "game/gameplay/element.h"
#include "game/gameplay/gameplay_files.h"
#include "game/gameplay/level_settings.h"
#include "game/gameplay/line_step.h"
#include "game/gameplay/open_command.h"
#include "game/gameplay/shuffle.h"

// clear() and load() leave this alone, so the hint sequence runs on from one level to the next.
uint32_t gcProcess::hintSeed = 0;

int listKeyFromName(const std::string& name) {
    // The position of a name is its enum value, so this order must follow gcElementListKey:
    // "selected" stands at 3, which is LIST_SELECTED.
    static const char* const names[] = {"all", "filled", "filled_and_opened", "selected", "cell"};
    for (int key = LIST_ALL; key <= LIST_CELL; ++key)
        if (name == names[key]) return key;
    return -1;
}

// A misspelt kind is not rejected: it becomes EFFECT_RANDOM, and commandEffectStart() then expects
// that kind's number of tokens.
gcElementsEffectKind effectKindFromName(const std::string& name) {
    if (name == "line") return EFFECT_LINE;
    if (name == "cell") return EFFECT_CELL;
    return EFFECT_RANDOM;
}

gcProcess::gcProcess(gcLevelSettings* settings, ZOR::ZC_EVENT_DISPATCHER* hub)
    : clueRuns(hub), settings_(settings), hub_(hub) {
    // Creates the four real lists up front, so the const list() finds them. A std::map does not
    // move its entries, so a reference from list() stays good while other lists are used.
    for (int key = LIST_ALL; key <= LIST_SELECTED; ++key) lists_[gcElementListKey(key)];
    listen<void()>(ZOR::EV_LEVEL_LOADED, Closure<void()>::bind<&gcProcess::onLevelLoaded>(this));
    listen<void(gcElement*)>(ZOR::EV_CELL_OPENED_CORRECT, Closure<void(gcElement*)>::bind<&gcProcess::onCellOpened>(this));
    listen<void(gcElement*)>(ZOR::EV_CELL_OPENED_WRONG, Closure<void(gcElement*)>::bind<&gcProcess::onCellOpened>(this));
    listen<void(gcCellList)>(ZOR::EV_CELLS_TAKEN_BACK, Closure<void(gcCellList)>::bind<&gcProcess::onCellsTakenBack>(this));
    if (hub_ != nullptr) hub_->addListener(this);
}

gcProcess::~gcProcess() {
    // Unregistering comes first, so the hub holds no pointer to this board while its cells are
    // being deleted.
    if (hub_ != nullptr) hub_->removeListener(this);
    clear();
}

// The const map has no operator[], which would insert a missing key. A key without an entry, such
// as LIST_CELL, gives the shared empty list.
const gcProcess::Cells& gcProcess::list(gcElementListKey key) const {
    static const Cells none;
    const auto found = lists_.find(key);
    return found != lists_.end() ? found->second : none;
}

// --- a level

bool gcProcess::load(const pugi::xml_node& gElements) {
    clear();
    if (!loadNumbers() || !createCells(gElements)) return false;
    chooseBonusCells();
    clueRuns.build(&list(LIST_ALL), settings_->grid.x, settings_->grid.y);
    leftPanel.layout(&clueRuns.rowRuns());
    upPanel.layout(&clueRuns.columnRuns());
    return true;
}

bool gcProcess::loadNumbers() {
    pugi::xml_document* document = loadGameplayFile("numbers");
    const pugi::xml_node root = document->document_element();
    const gcLevelSettings& s = *settings_;
    // The rows' panel takes the y values and the columns' panel the x values. If the left panel
    // fails, the upper one is not read.
    const bool loaded = leftPanel.load(root.child("numbersLeft"), s.blockShift.y, s.cellSize.y, s.grid.y, s.block.y) &&
                        upPanel.load(root.child("numbersUp"), s.blockShift.x, s.cellSize.x, s.grid.x, s.block.x);
    // The nodes are only handles into the document, so it is released after both panels have read
    // it, and before the result is tested so that a failure gives it back too.
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    if (!loaded) return false;
    leftPanel.setBoardCorner(s.boardLeft, s.boardTop);
    upPanel.setBoardCorner(s.boardLeft, s.boardTop);
    return true;
}

bool gcProcess::createCells(const pugi::xml_node& gElements) {
    const gcLevelSettings& s = *settings_;
    uint64_t count = 0;
    for (const pugi::xml_node child : gElements.children())
        if (child.type() == pugi::node_element) ++count;
    // The product is taken in 64 bits, where two large grid sizes cannot overflow an int. A 10 x
    // 10 grid needs exactly 100 elements.
    if (!gElements || s.grid.x < 1 || s.grid.y < 1 || count != uint64_t(s.grid.x) * uint64_t(s.grid.y)) return false;

    // The new cells stay in unique_ptrs until the level is accepted, so the return for a level
    // without a picture cell frees them all and leaves the lists untouched.
    std::vector<std::unique_ptr<gcElement>> made;
    made.reserve(size_t(count));
    const float w = float(s.cellSize.x), h = float(s.cellSize.y);
    float x = s.cellOriginX + 0.5f * w;
    float y = s.cellOriginY + 0.5f * h;
    int column = 0, row = 0;
    bool anyPicture = false;
    for (const pugi::xml_node child : gElements.children()) {
        if (child.type() != pugi::node_element) continue;
        // The cast keeps whatever number the file holds. On this board only SQUARE counts as
        // picture; every other value is drawn with the cross when opened.
        const auto type = GEElement::Type(stringToInt(child.attribute("type").value()));
        auto cell = std::make_unique<gcElement>(type, row, column);
        cell->transform.positionX = x;
        cell->transform.positionY = y;
        cell->left = x - 0.5f * w;
        cell->top = y - 0.5f * h;
        cell->width = s.cellSize.x;
        cell->height = s.cellSize.y;
        anyPicture = anyPicture || type == GEElement::SQUARE;
        made.push_back(std::move(cell));

        // Counted before the test, so the remainder is 0 just after a full block. With origin 100,
        // width 20, blocks of 5 and a shift of -2, the centres are 110, 130, 150, 170, 190 and
        // then 212.
        ++column;
        // A negative shift leaves a gap after every block.
        if (s.block.x != 0 && column % s.block.x == 0) x -= float(s.blockShift.x);
        x += w;
        if (column == s.grid.x) {
            column = 0;
            ++row;
            // Starting again from the origin also discards the gap added after the last block of
            // the row.
            x = s.cellOriginX + 0.5f * w;
            if (s.block.y != 0 && row % s.block.y == 0) y -= float(s.blockShift.y);
            y += h;
        }
    }
    if (!anyPicture) return false;
    Cells& all = list(LIST_ALL);
    Cells& filled = list(LIST_FILLED);
    for (auto& cell : made) {
        if (cell->type == GEElement::SQUARE) filled.push_back(cell.get());
        // Ownership passes to the raw pointers of LIST_ALL here; clear() is what deletes them.
        all.push_back(cell.release());
    }
    return true;
}

void gcProcess::clear() {
    clearEffectBots();
    // The commands point at the cells: they go first.
    history.clear();
    for (gcElement* cell : list(LIST_ALL)) delete cell;
    for (auto& entry : lists_) entry.second.clear();
    clueRuns.clear();
    selecting_ = false;
}

void gcProcess::clearEffectBots() { effectBots.clear(); }

void gcProcess::update() {
    leftPanel.update();
    upPanel.update();
    effectBots.update();
    const Cells& all = list(LIST_ALL);
    // An index tested against the current size, unlike an iterator, still works if something
    // called from a cell's update changes the list.
    for (size_t i = 0; i < all.size(); ++i) all[i]->update();
}

// Later calls paint over earlier ones: cells, selection, numbers, strikes, then effects. Without
// its font a panel shows no numbers, but its strikes are still drawn.
void gcProcess::draw() {
    drawCells();
    drawSelection();
    if (leftPanel.font() != nullptr) leftPanel.drawNumbers();
    if (upPanel.font() != nullptr) upPanel.drawNumbers();
    leftPanel.drawStrikes();
    upPanel.drawStrikes();
    effectBots.draw();
}

void gcProcess::drawCells() {
    // Separate passes put every cross above every square and the running effects above both,
    // whatever the order of the cells.
    const Cells& all = list(LIST_ALL);
    for (gcElement* cell : all)
        if (cell->opened && cell->type == GEElement::SQUARE) cell->squareAnimation.draw();
    for (gcElement* cell : all)
        if (cell->opened && cell->type != GEElement::SQUARE) cell->crossAnimation.draw();
    for (gcElement* cell : all)
        if (cell->effectAnimation.playing) cell->effectAnimation.draw();
}

void gcProcess::drawSelection() {
    const Cells& selected = list(LIST_SELECTED);
    for (gcElement* cell : selected) {
        if (currentTool_ == GEElement::CROSS) cell->selectionNo.draw();
        else cell->selectionYes.draw();
    }
    // A single cell, pressed or merely hovered over, gets no number; a line of three shows 1, 2
    // and 3 from the first cell on.
    if (selected.size() < 2) return;
    for (size_t i = 0; i < selected.size(); ++i) {
        const gcElement& cell = *selected[i];
        settings_->selectionFont.drawFormat(cell.transform.positionX, cell.transform.positionY, u"%i", {int(i + 1)});
    }
}

void gcProcess::prepareCellSkins(const ZOR::ZC_FONT_REGISTRY* fonts) {
    for (gcElement* cell : list(LIST_ALL))
        cell->setSkins(settings_->effects, settings_->selectionYesSprite, settings_->selectionNoSprite);
    leftPanel.prepare(fonts);
    upPanel.prepare(fonts);
}

void gcProcess::resetCellTextures() {
    for (gcElement* cell : list(LIST_ALL)) {
        // Each sprite of a cell that holds a texture has to be named here; one added to gcElement
        // and left out would keep its texture while the board is hidden.
        ZOR::G_SPRITE* skins[] = {&cell->squareAnimation, &cell->crossAnimation, &cell->effectAnimation,
                                  &cell->selectionYes, &cell->selectionNo};
        for (ZOR::G_SPRITE* skin : skins) skin->releaseTexture();
    }
    leftPanel.releaseTextures();
    upPanel.releaseTextures();
}

// --- queries

float gcProcess::completion() const {
    // Needs a loaded level: createCells() refuses one without a picture cell, so the divisor is at
    // least 1. With 15 of 60 found the result is 0.25.
    return float(list(LIST_FILLED_AND_OPENED).size()) / float(list(LIST_FILLED).size());
}

gcElement* gcProcess::cellAt(ZOR::ZS_POINT point) const {
    const Cells& all = list(LIST_ALL);
    const ZOR::ZS_POINT grid = settings_->grid;
    if (all.empty() || point.x < 0 || point.x >= grid.x || point.y < 0 || point.y >= grid.y) return nullptr;
    // Row-major, as createCells() fills the list: on a grid 10 wide, column 3 of row 2 is 3 + 10 *
    // 2 = 23.
    const size_t index = size_t(point.x) + size_t(grid.x) * size_t(point.y);
    return index < all.size() ? all[index] : nullptr;
}

ZOR::ZS_POINT gcProcess::cursorCell() const {
    if (gMousePos == nullptr || settings_->cellSize.x < 1 || settings_->cellSize.y < 1) return {-1, -1};
    // Truncation toward zero maps up to one cell before the grid to its first line.
    const int dx = int(float(gMousePos->x) - settings_->cellOriginX);
    const int dy = int(float(gMousePos->y) - settings_->cellOriginY);
    // With cells of 20 and the origin at 100, a cursor at 85 gives -15 / 20 = 0, the first column,
    // while 79 gives -21 / 20 = -1, which cellAt() rejects.
    return {dx / settings_->cellSize.x, dy / settings_->cellSize.y};
}

gcElement* gcProcess::randomHintCell() {
    Cells candidates;
    for (gcElement* cell : list(LIST_FILLED))
        if (!cell->opened && !cell->blocked) candidates.push_back(cell);
    if (candidates.empty()) return nullptr;
    // Unsigned arithmetic wraps at 32 bits, as the generator needs. From seed 0 the first value is
    // 1013904223, which among 10 candidates picks index 3.
    hintSeed = hintSeed * 1664525u + 1013904223u;
    return candidates[hintSeed % candidates.size()];
}

gcProcess::Cells gcProcess::cellsOnLine(ZOR::ZS_POINT start, ZOR::ZS_POINT target) const {
    const gcLineStep line = straightLineStep(start, target);
    Cells cells;
    // The end is tested after the cell is taken, so it is included and a line of one point gives
    // one cell. The loop stops only on landing exactly on line.end, so repeated steps must reach
    // it.
    for (ZOR::ZS_POINT p = start;; p = {p.x + line.step.x, p.y + line.step.y}) {
        if (gcElement* cell = cellAt(p)) cells.push_back(cell);
        if (p.x == line.end.x && p.y == line.end.y) break;
    }
    return cells;
}

void gcProcess::chooseBonusCells() {
    // Shuffles a copy, because LIST_FILLED has to stay row-major.
    Cells shuffled = list(LIST_FILLED);
    shuffleWithRand(shuffled);
    const size_t count = std::min<size_t>(settings_->bonuses, shuffled.size());
    for (size_t i = 0; i < count; ++i) shuffled[i]->bonus = true;
}

// --- what the board hears

void gcProcess::onLevelLoaded() { setAllBlocked(false, ""); }

// Hears both the correct and the wrong event. The command sends these before its own result, so a
// listener to that result already sees the new completion().
void gcProcess::onCellOpened(gcElement* cell) {
    // Found whatever tool opened it.
    if (cell != nullptr && cell->type == GEElement::SQUARE) list(LIST_FILLED_AND_OPENED).push_back(cell);
}

void gcProcess::onCellsTakenBack(const std::vector<gcElement*>* cells) {
    if (cells == nullptr) return;
    Cells& found = list(LIST_FILLED_AND_OPENED);
    for (gcElement* cell : *cells) {
        const auto at = std::find(found.begin(), found.end(), cell);
        // Cells that were never in the list, such as crossed empty ones, are passed over.
        if (at != found.end()) found.erase(at);
    }
}
