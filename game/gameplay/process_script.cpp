// The board's script commands (the tutorial drives the board with them):
// effects over cells, demonstration drags, bonus cells, undo and blocking.
// A command short of its tokens, or naming points off the grid, does nothing.
#include <vector>

#include "engine/core/text/conversions.h"
#include "engine/scene/bots/base.h"
#include "game/gameplay/element.h"
#include "game/gameplay/elements_drag_bots.h"
#include "game/gameplay/elements_effect_bots.h"
#include "game/gameplay/level_settings.h"
#include "game/gameplay/process.h"

namespace {

// The deque must not be empty, as front() would then be undefined; every caller checks the count
// first.
std::string take(gcProcess::Tokens& tokens) {
    std::string token = std::move(tokens.front());
    tokens.pop_front();
    return token;
}

// Two decimal integers, column first.
bool parsePoint(const std::string& text, ZOR::ZS_POINT& point) {
    // Parts after the second are ignored: "3 5 9" is column 3, row 5. After a failure the point
    // may be half written, so callers must drop it.
    const std::vector<std::string> parts = splitByChar(text, ' ');
    return parts.size() >= 2 && parseInt(parts[0], point.x) && parseInt(parts[1], point.y);
}

float takeFloat(gcProcess::Tokens& tokens) { return stringToFloat(take(tokens)); }

}  // namespace

// Takes its own copy of the tokens, which the branches consume from the front as they read them.
void gcProcess::command(Tokens tokens) {
    if (tokens.empty()) return;
    const std::string name = take(tokens);
    if (name == "effect_start") {
        commandEffectStart(tokens);
    } else if (name == "effect_end") {
        // The bots get the finish message while they are still in the list; clearing alone would
        // remove them without it. Demonstration drags share this list, so they end here too.
        effectBots.broadcast(ZOR::MSG_FINISH_NOW, 0.0f, 0.0f, 0.0f, nullptr, 0);
        clearEffectBots();
    } else if (name == "fill" || name == "selection") {
        // Both names take the same tokens; only "fill" asks for the line to be released at the
        // end.
        commandDrag(tokens, name == "fill");
    } else if (name == "make_bonus") {
        ZOR::ZS_POINT point;
        if (tokens.empty() || !parsePoint(take(tokens), point)) return;
        if (gcElement* cell = cellAt(point)) cell->bonus = true;
    } else if (name == "undo") {
        // Undoing an open command closes its cells and sends the event by which onCellsTakenBack()
        // removes them from the found ones.
        history.undo();
    } else if (name == "block") {
        if (tokens.size() < 2) return;
        // Each token is taken in a statement of its own, because C++ does not fix the order in
        // which function arguments are evaluated. The effect name at the end is optional.
        const std::vector<ZOR::ZS_POINT> points = parsePointList(take(tokens));
        const bool blocked = stringToBool(take(tokens));
        setCellsBlocked(blocked, points, tokens.empty() ? std::string() : take(tokens));
    } else if (name == "is_block") {
        if (tokens.empty()) return;
        const bool blocked = stringToBool(take(tokens));
        setAllBlocked(blocked, tokens.empty() ? std::string() : take(tokens));
    } else if (name == "reset_selection") {
        resetSelection(true);
    }
}

void gcProcess::commandEffectStart(Tokens& tokens) {
    if (tokens.size() < 2) return;
    const gcElementsEffectKind kind = effectKindFromName(take(tokens));
    const int key = listKeyFromName(take(tokens));
    if (key < 0) return;
    // Counts what the takes below will consume: the points for "cell", two numbers, a third unless
    // the kind is line, and the effect name. A line over "filled" needs 3, a random effect over
    // "cell" needs 5.
    const size_t needed = (key == LIST_CELL ? 1 : 0) + 2 + (kind != EFFECT_LINE ? 1 : 0) + 1;
    if (tokens.size() < needed) return;
    Cells cells;
    if (key == LIST_CELL) {
        for (const ZOR::ZS_POINT& point : parsePointList(take(tokens)))
            if (gcElement* cell = cellAt(point)) cells.push_back(cell);
    } else {
        // A copy, so the list itself is not what the effect is started with.
        cells = list(gcElementListKey(key));
    }
    const float a = takeFloat(tokens);
    const float b = takeFloat(tokens);
    const float c = kind != EFFECT_LINE ? takeFloat(tokens) : 0.0f;
    startElementsEffect(kind, cells, take(tokens), a, b, c);
}

bool gcProcess::startElementsEffect(gcElementsEffectKind kind, const Cells& cells, const std::string& effectName,
                                    float a, float b, float c) {
    const ZOR::G_ANIMATION* animation = settings_->effect(effectName);
    // An unknown effect ends here, before any bot is allocated.
    if (animation == nullptr) return false;
    ZOR::ZC_BASE* bot = nullptr;
    switch (kind) {
    case EFFECT_LINE:
        // The sweep is laid between the first and the last cell.
        if (cells.empty()) return false;
        // The empty list is turned away before this, since it has no first or last cell. The other
        // two kinds are started even without cells.
        bot = new gcBot_ElementsEffect_Line(cells, animation, a, b);
        break;
    case EFFECT_CELL:
        bot = new gcBot_ElementsEffect_Cell(a, b, c, cells, *animation);
        break;
    default:
        bot = new gcBot_ElementsEffect_Random(a, b, c, cells, animation);
        break;
    }
    effectBots.add(bot);
    return true;
}

void gcProcess::commandDrag(Tokens& tokens, bool release) {
    // Start, end, time and delay are required; the tool is an optional fifth token and defaults to
    // the square.
    if (tokens.size() < 4) return;
    ZOR::ZS_POINT start, end;
    // The || evaluates left to right, so the start is always taken before the end.
    if (!parsePoint(take(tokens), start) || !parsePoint(take(tokens), end)) return;
    const float time = takeFloat(tokens);
    const float delay = takeFloat(tokens);
    const GEElement::Type tool = tokens.empty() ? GEElement::SQUARE : gcElement::toolFromName(take(tokens));
    // Both ends must be on the grid before a bot is made. They may lie on different rows and
    // columns, as nothing here straightens them.
    if (cellAt(start) == nullptr || cellAt(end) == nullptr) return;
    if (release) effectBots.add(new gcBot_ElementsFill(time, start, end, delay, this, tool));
    else effectBots.add(new gcBot_ElementsSelection(time, start, end, delay, this, tool));
}

void gcProcess::playOnce(const Cells& cells, const std::string& effectName) {
    // An empty name means no effect, which is how onLevelLoaded() unblocks the board without
    // showing anything.
    if (effectName.empty()) return;
    if (const ZOR::G_ANIMATION* animation = settings_->effect(effectName))
        effectBots.add(new gcBot_ElementsEffect_Cell(1.0f, 0.0f, 0.0f, cells, *animation));
}

// The flag stops presses, drags and random hints, but not openCell() or undo. The effect covers
// every cell, including those whose flag did not change.
void gcProcess::setAllBlocked(bool blocked, const std::string& effectName) {
    for (gcElement* cell : list(LIST_ALL)) cell->blocked = blocked;
    playOnce(list(LIST_ALL), effectName);
}

// Cells not named keep their state, so "is_block" for the whole board followed by "block" with
// false for a few points leaves just those playable. Points off the grid are skipped, and a
// repeated point enters the effect's list twice.
void gcProcess::setCellsBlocked(bool blocked, const std::vector<ZOR::ZS_POINT>& points, const std::string& effectName) {
    Cells cells;
    for (const ZOR::ZS_POINT& point : points) {
        if (gcElement* cell = cellAt(point)) {
            cell->blocked = blocked;
            cells.push_back(cell);
        }
    }
    playOnce(cells, effectName);
}
