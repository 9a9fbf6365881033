#pragma once
// The board of the running level: its cells in named lists, the straight
// line the player drags, the open commands that mark a released line (kept
// for undo), the clue numbers, the hint and bonus choices, tutorial blocking
// and effects, and the board's script commands.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "engine/scene/bots/bot_list.h"
#include "engine/scene/command_history.h"
#include "engine/scene/events/listener.h"
#include "game/gameplay/clue_run_model.h"
#include "game/gameplay/element_type.h"
#include "game/gameplay/numbers_panel.h"

class gcElement;
class gcLevelSettings;

namespace pugi {
class xml_node;
}

namespace ZOR {
class ZC_EVENT_DISPATCHER;
class ZC_FONT_REGISTRY;
}

enum gcElementListKey : int {
    LIST_ALL = 0,                // every cell, row-major; owns them
    LIST_FILLED = 1,             // the picture cells, row-major
    LIST_FILLED_AND_OPENED = 2,  // the picture cells found so far, in the order found
    LIST_SELECTED = 3,           // the selection, first cell first
    LIST_CELL = 4,               // no list: explicit points of a script command
};

// "all", "filled", "filled_and_opened", "selected", "cell"; -1 for other names.
int listKeyFromName(const std::string& name);

enum gcElementsEffectKind : int { EFFECT_LINE = 0, EFFECT_RANDOM = 1, EFFECT_CELL = 2 };
// "line", "cell"; every other name is "random".
gcElementsEffectKind effectKindFromName(const std::string& name);

class gcProcess : public ZOR::gListener {
public:
    using Cells = std::vector<gcElement*>;
    using Tokens = std::deque<std::string>;

    // The board hears and sends its events through `hub`; both must outlive it.
    gcProcess(gcLevelSettings* settings, ZOR::ZC_EVENT_DISPATCHER* hub);
    virtual ~gcProcess();
    gcProcess(const gcProcess&) = delete;
    gcProcess& operator=(const gcProcess&) = delete;

    // --- a level
    // Starts from an empty board (a level that failed to load must leave
    // nothing behind), reads the numbers file (named by the gameplay file's
    // "numbers") and the cells, then chooses the
    // bonus cells and lays out the clues. False when either file part fails.
    bool load(const pugi::xml_node& gElements);
    bool loadNumbers();
    // One cell per element of "gElements", placed by the level's geometry;
    // false, keeping nothing, unless there are exactly columns x rows cells
    // and at least one picture cell.
    bool createCells(const pugi::xml_node& gElements);
    void clear();
    void update();
    void draw();
    void drawCells();
    void drawSelection();
    // Board shown: the cells take their skins, the panels their fonts.
    void prepareCellSkins(const ZOR::ZC_FONT_REGISTRY* fonts);
    // Board hidden: the skins and strikes give back their textures.
    void resetCellTextures();

    // --- queries
    float completion() const;
    gcElement* cellAt(ZOR::ZS_POINT point) const;
    // The cell under the cursor; the difference is truncated toward zero and
    // the gaps between blocks are not taken into account.
    ZOR::ZS_POINT cursorCell() const;
    // A picture cell neither opened nor blocked, chosen by the run's own
    // generator; null (the generator unchanged) when there is none.
    gcElement* randomHintCell();
    // The cells from start to target (moved onto the start's row or column),
    // both ends included; points off the grid add nothing.
    Cells cellsOnLine(ZOR::ZS_POINT start, ZOR::ZS_POINT target) const;
    void chooseBonusCells();

    // --- the pointer
    bool mouseDown(GEElement::Type tool);
    bool mouseMove(GEElement::Type tool);
    bool mouseUp(GEElement::Type tool, bool ignoreBlocked);
    bool resetSelection(bool silent);
    bool pressCell(GEElement::Type tool, ZOR::ZS_POINT point, bool ignoreBlocked);
    bool dragToCell(GEElement::Type tool, ZOR::ZS_POINT point, bool ignoreBlocked);
    // Opens one cell with the square tool at once: the hint.
    bool openCell(ZOR::ZS_POINT point);
    // Ends a selection without events (a hint landing).
    void dropSelection();

    // --- scripts
    // Unknown commands, and commands short of their tokens, do nothing.
    void command(Tokens tokens);
    void setAllBlocked(bool blocked, const std::string& effectName);
    void setCellsBlocked(bool blocked, const std::vector<ZOR::ZS_POINT>& points, const std::string& effectName);
    // False, starting nothing, for an unknown effect, or a line with no cell.
    bool startElementsEffect(gcElementsEffectKind kind, const Cells& cells, const std::string& effectName, float a,
                             float b, float c);

    Cells& list(gcElementListKey key) { return lists_[key]; }
    const Cells& list(gcElementListKey key) const;
    bool isSelecting() const { return selecting_; }
    GEElement::Type currentTool() const { return currentTool_; }

    gcClueRunModel clueRuns;
    gcNumbersPanel leftPanel{1};
    gcNumbersPanel upPanel{0};
    ZCCommandHistory history;
    ZOR::ZC_BOT_LIST effectBots;

    // The hint generator, one value for the whole run.
    static uint32_t hintSeed;

private:
    void onLevelLoaded();
    void onCellOpened(gcElement* cell);
    void onCellsTakenBack(const std::vector<gcElement*>* cells);
    void sendSelectionEvent(int id, gcElement* cell, GEElement::Type tool);
    bool isRefused(const gcElement* cell, bool ignoreBlocked) const;
    void clearEffectBots();
    void playOnce(const Cells& cells, const std::string& effectName);

    void commandEffectStart(Tokens& tokens);
    void commandDrag(Tokens& tokens, bool release);

    GEElement::Type currentTool_ = GEElement::SQUARE;
    std::map<gcElementListKey, Cells> lists_;
    gcLevelSettings* settings_;
    ZOR::ZC_EVENT_DISPATCHER* hub_;
    bool selecting_ = false;
};
