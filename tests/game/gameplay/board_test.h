/*
 * Lets a test drive a board and read the outcome as short strings. levelXml turns rows of text
 * into a level document, and loadLevel feeds it to the settings and then to the process. A test
 * then moves the cursor with cursorOn and advances time with step, which sets the global frame
 * delta that the update runs on. What the board posts travels over the hub to EventLog, and take
 * hands it back as one line. The cells and opened methods describe the board's state in the same
 * "column,row" form.
 */
#pragma once
// A board of the running level in a test: level settings and a board over a
// hub of their own, a level written as rows of text, a numbers file in the
// test's Resources folder, the input state for the cursor, and a listener
// that writes down the board's events.
//   '#' a picture cell   '.' an empty cell
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/core/engine_globals.h"
#include "engine/core/platform/input.h"
#include "engine/core/property_map.h"
#include "engine/scene/events/event_dispatcher.h"
#include "game/gameplay/element.h"
#include "game/gameplay/level_settings.h"
#include "game/gameplay/open_command.h"
#include "game/gameplay/process.h"
#include "game/progress/settings.h"
#include "tests/engine/core/render/drawables_fixture.h"

namespace boardtest {

// Values for the level's settings element. The strings are pasted into the XML as they stand, so a
// test can change one attribute and keep the rest.
struct LevelLook {
    std::string cellSize = "30 30";
    std::string block = "5 5";
    std::string shift = "-2 -2";
    std::string position = "512 400";
    unsigned bonuses = 0;
};

// The grid size is written columns first, and the width comes from the first row alone. Cells
// carry no position, only their order, so rows of unequal length would shift the cells after them.
// For example {"#.", "##", ".#"} gives grid="2 3" and the types 100, 101, 100, 100, 101, 100.
inline std::string levelXml(const std::vector<std::string>& rows, const LevelLook& look = {}) {
    const size_t columns = rows.empty() ? 0 : rows.front().size();
    std::string xml = "<level><settings elSize=\"" + look.cellSize + "\" grid=\"" + std::to_string(columns) + " " +
                      std::to_string(rows.size()) + "\" block=\"" + look.block + "\" shiftBlock=\"" + look.shift +
                      "\" position=\"" + look.position + "\" bonuses=\"" + std::to_string(look.bonuses) + "\">" +
                      "<block><FILE>gameplay block.png</FILE><HOT_SPOT>HS_UL</HOT_SPOT></block>"
                      "<selection_yes><FILE>gameplay yes.png</FILE></selection_yes>"
                      "<selection_no><FILE>gameplay no.png</FILE></selection_no></settings><gElements>";
    // Any mark other than '#' becomes an empty cell.
    for (const std::string& row : rows)
        for (char mark : row) xml += mark == '#' ? "<e type=\"100\"/>" : "<e type=\"101\"/>";
    return xml + "</gElements></level>";
}

// Both panels, 15 pixels in from the board and 12 apart; the strike is a
// 4 by 2 picture of the panel's own.
inline const char* kNumbersXml =
    "<numbers>"
    "<numbersLeft font=\"numbers\" font_color=\"0xFF202020\" font_cross=\"0xFFA0A0A0\" interval=\"12\""
    " shift_first=\"14 15\" TEXTURE=\"gameplay strike.png\"/>"
    "<numbersUp font=\"numbers\" font_color=\"0xFF202020\" font_cross=\"0xFFA0A0A0\" interval=\"12\""
    " shift_first=\"15 14\" TEXTURE=\"gameplay strike.png\"/>"
    "</numbers>";

// Writes down events 12 to 22, a cell by its "column,row" and a list of
// cells by its size.
class EventLog : public ZOR::gListener {
public:
    explicit EventLog(ZOR::ZC_EVENT_DISPATCHER& hub) : hub_(hub) {
        using Selection = void(gcElement*, GEElement::Type);
        // The four selection events share one signature, so the handler could not tell them apart
        // by its arguments. The event's number is therefore a template argument, and each event
        // gets its own instance.
        listen<Selection>(ZOR::EV_SELECTION_STARTED, Closure<Selection>::bind<&EventLog::selection<12>>(this));
        listen<Selection>(ZOR::EV_SELECTION_CELL_ADDED, Closure<Selection>::bind<&EventLog::selection<13>>(this));
        listen<Selection>(ZOR::EV_SELECTION_CHANGING, Closure<Selection>::bind<&EventLog::selection<14>>(this));
        listen<Selection>(ZOR::EV_SELECTION_CHANGED, Closure<Selection>::bind<&EventLog::selection<15>>(this));
        listen<void()>(ZOR::EV_SELECTION_CLEARING, Closure<void()>::bind<&EventLog::clearing>(this));
        listen<void()>(ZOR::EV_SELECTION_CLEARED, Closure<void()>::bind<&EventLog::cleared>(this));
        listen<void(gcElement*)>(ZOR::EV_CELL_OPENED_CORRECT, Closure<void(gcElement*)>::bind<&EventLog::correct>(this));
        listen<void(gcElement*)>(ZOR::EV_CELL_OPENED_WRONG, Closure<void(gcElement*)>::bind<&EventLog::wrong>(this));
        listen<void(gcCellList)>(ZOR::EV_OPEN_COMMAND_CORRECT, Closure<void(gcCellList)>::bind<&EventLog::allRight>(this));
        listen<void(gcCellList)>(ZOR::EV_OPEN_COMMAND_WRONG, Closure<void(gcCellList)>::bind<&EventLog::someWrong>(this));
        listen<void(gcCellList)>(ZOR::EV_CELLS_TAKEN_BACK, Closure<void(gcCellList)>::bind<&EventLog::takenBack>(this));
        // The log joins the hub only when its handlers are all in place.
        hub_.addListener(this);
    }
    // The log keeps a reference to the hub, so the hub must outlive it.
    ~EventLog() { hub_.removeListener(this); }

    // Joins the lines with single blanks and empties the log, so each call returns just what
    // happened since the last one: "12:0,0s 13:1,0s", or an empty string when nothing did.
    std::string take() {
        std::string text;
        for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
        lines.clear();
        return text;
    }

    // Open to tests that want to look without emptying the log.
    std::vector<std::string> lines;

private:
    static std::string at(const gcElement* cell) { return std::to_string(cell->column) + "," + std::to_string(cell->row); }
    // "12:2,3s": the event, the cell and the tool (s square, c cross).
    template <int Id>
    void selection(gcElement* cell, GEElement::Type tool) {
        // Any tool other than the cross is written as "s".
        lines.push_back(std::to_string(Id) + ":" + at(cell) + (tool == GEElement::CROSS ? "c" : "s"));
    }
    void clearing() { lines.push_back("16"); }
    void cleared() { lines.push_back("17"); }
    void correct(gcElement* cell) { lines.push_back("18:" + at(cell)); }
    void wrong(gcElement* cell) { lines.push_back("19:" + at(cell)); }
    // Three cells give "20x3". The "x" sets a count apart from the ":" before a cell; which cells
    // were in the list is not recorded.
    void allRight(gcCellList cells) { lines.push_back("20x" + std::to_string(cells->size())); }
    void someWrong(gcCellList cells) { lines.push_back("21x" + std::to_string(cells->size())); }
    void takenBack(gcCellList cells) { lines.push_back("22x" + std::to_string(cells->size())); }

    ZOR::ZC_EVENT_DISPATCHER& hub_;
};

}  // namespace boardtest

class BoardTest : public DrawablesTest {
protected:
    // A sixteenth is exact in binary, so summed frame times do not drift: 8 frames are exactly
    // half a second.
    static constexpr float kFrame = 1.0f / 16.0f;

    void SetUp() override {
        DrawablesTest::SetUp();
        // The files are written before the folder is mounted, and the "numbers" entry is set
        // before the process is created, so both are in place by the time a level loads.
        restest::writeFile("gameplay/numbers.xml", boardtest::kNumbersXml);
        for (const char* name : {"block", "yes", "no"}) drawtest::writePng(std::string("gameplay/") + name + ".png", 30, 30, 0xFF808080);
        drawtest::writePng("gameplay/strike.png", 4, 2, 0xFFFF0000);
        mount("gameplay");
        ZCSettings::instance().gameplayConfig.setText("numbers", "gameplay numbers.xml");
        // The input state exists before the process and is released after it.
        input = std::make_unique<ZOR::ZC_INPUT>();
        process = std::make_unique<gcProcess>(&settings, &hub);
        log = std::make_unique<boardtest::EventLog>(hub);
    }
    // Takes things down in the reverse order of SetUp. The log goes first, so anything posted
    // while the process is destroyed is not recorded.
    void TearDown() override {
        log.reset();
        process.reset();
        input.reset();
        DrawablesTest::TearDown();
    }

    bool loadLevel(const std::vector<std::string>& rows, const boardtest::LevelLook& look = {}) {
        // Stops at the first part that fails, with settings loaded before the process that points
        // to them. The document is a member, so its nodes stay valid after this call.
        if (!level.load_string(boardtest::levelXml(rows, look).c_str())) return false;
        const pugi::xml_node root = level.document_element();
        return settings.load(root.child("settings")) && process->load(root.child("gElements"));
    }
    // A board of rows x columns whose every cell is a picture cell.
    bool loadFull(int columns, int rows, const boardtest::LevelLook& look = {}) {
        // The arguments are columns first: loadFull(3, 2) loads {"###", "###"}.
        return loadLevel(std::vector<std::string>(size_t(rows), std::string(size_t(columns), '#')), look);
    }

    // The result can be null for a place outside the grid. cursorOn uses it unchecked, so it needs
    // a cell that exists.
    gcElement* cell(int column, int row) { return process->cellAt({column, row}); }
    // The cursor on a cell's centre, plus an offset.
    void cursorOn(int column, int row, float dx = 0.0f, float dy = 0.0f) {
        const gcElement* c = cell(column, row);
        // The sum is cut to a whole pixel, so a small fractional offset may have no effect: 497
        // plus 0.5 still gives 497.
        input->moveMouse(int(c->transform.positionX + dx), int(c->transform.positionY + dy));
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The delta is set again before every update, so step(16) advances the board by
            // exactly one second even if other code changed it in between.
            gFrameDelta = kFrame;
            process->update();
        }
    }
    // The cells of a list as "c,r c,r ...".
    std::string cells(gcElementListKey key) const {
        std::string text;
        // Keeps the list's own order, so a comparison with this text also checks the order of the
        // cells.
        for (const gcElement* c : process->list(key))
            text += (text.empty() ? "" : " ") + std::to_string(c->column) + "," + std::to_string(c->row);
        return text;
    }
    std::string opened() const {
        std::string text;
        // The text follows the order of the full list and not the order in which the cells were
        // opened.
        for (const gcElement* c : process->list(LIST_ALL))
            if (c->opened) text += (text.empty() ? "" : " ") + std::to_string(c->column) + "," + std::to_string(c->row);
        return text;
    }

    // The hub and the settings are declared before the process and the log that refer to them, so
    // they are destroyed after them.
    ZOR::ZC_EVENT_DISPATCHER hub;
    gcLevelSettings settings;
    pugi::xml_document level;
    std::unique_ptr<ZOR::ZC_INPUT> input;
    std::unique_ptr<gcProcess> process;
    std::unique_ptr<boardtest::EventLog> log;
};
