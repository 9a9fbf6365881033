/*
 * Rebuilds a moment of play without a player: load turns a level file and a state file into a live
 * board, and draw paints it. The resources and the level come first, then the state's marks become
 * open commands in the process's history, and run lets them play out over fixed frames. A
 * selection is applied last, with no update after it. Coins come back through the hub, which calls
 * onCellOpened while the commands run. draw needs a load that succeeded, since process and ambient
 * are null until then.
 */
#include "tests/game/gameplay/board_picture.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/engine_globals.h"
#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"
#include "engine/core/text/conversions.h"
#include "game/gameplay/element.h"
#include "game/gameplay/open_command.h"
#include "game/progress/settings.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The "error" items a new profile starts with.
constexpr int kAllowance = 3;

}  // namespace

BoardPicture::BoardPicture() {
    listen<void(gcElement*)>(ZOR::EV_CELL_OPENED_CORRECT, Closure<void(gcElement*)>::bind<&BoardPicture::onCellOpened>(this));
    hub.addListener(this);
}

BoardPicture::~BoardPicture() {
    // The hub forgets this object first, so no event can reach it during teardown. Members are
    // destroyed only after this body, so ambient and process are reset by hand to be gone before
    // the font textures are released.
    hub.removeListener(this);
    ambient.reset();
    process.reset();
    fonts.releaseTextures();
}

// A found picture cell pays its coins, as the level's rules do.
void BoardPicture::onCellOpened(gcElement* cell) {
    // A correctly opened cell of another type pays nothing.
    if (cell->type == GEElement::SQUARE) ambient->money += coinPerCell;
}

void BoardPicture::run(float seconds) {
    // Steps of a sixtieth of a second, whatever the real time: the default 2 seconds make about
    // 120 updates.
    for (float t = 0; t < seconds; t += kFrame) {
        gFrameDelta = kFrame;
        ambient->update();
        process->update();
    }
}

bool BoardPicture::load(const std::string& levelPath, const std::string& statePath, std::string& error) {
    for (const char* package : {"data/share/font", "data/share/gameplay", "data/share/fx"}) gRepository->mount(package);
    // These are the shared settings, so what is loaded here outlives this object.
    ZCPropertyMap& files = ZCSettings::instance().gameplayConfig;
    if (pugi::xml_document* list = getResourceXml("data/share/gameplay gameplay.xml")) {
        files.loadXml(list->document_element());
        ZOR::ZC_RESOURCE_ITEM::releaseXml(list);
    }
    if (!fonts.loadXml("data/share/font fonts.xml")) {
        error = "the font list did not load";
        return false;
    }
    // Effects are given the fonts, so the fonts load first. A missing effects file is passed over
    // and does not fail the load.
    if (pugi::xml_document* effects = getResourceXml(files.getText("effects"))) {
        settings.loadEffects(effects->document_element(), &fonts);
        ZOR::ZC_RESOURCE_ITEM::releaseXml(effects);
    }
    // Without the rules file coinPerCell stays 0 and found cells pay nothing.
    if (pugi::xml_document* rules = getResourceXml(files.getText("settings"))) {
        coinPerCell = stringToInt(rules->document_element().attribute("sunime_one").value());
        ZOR::ZC_RESOURCE_ITEM::releaseXml(rules);
    }

    if (!level.load_file(levelPath.c_str())) {
        error = "cannot read the level " + levelPath;
        return false;
    }
    const pugi::xml_node root = level.document_element();
    process = std::make_unique<gcProcess>(&settings, &hub);
    ambient = std::make_unique<gcAmbient>(&settings, &hub);
    // The order matters: process and ambient were given a pointer to settings, so it is filled
    // before either of them loads.
    if (!settings.load(root.child("settings")) || !process->load(root.child("gElements")) || !ambient->load(&fonts)) {
        error = "the level did not load: " + levelPath;
        return false;
    }
    ambient->errorPanel.allowance = kAllowance;
    hub.post(ZOR::EV_LEVEL_LOADED);
    settings.acquireTextures();
    ambient->show();
    process->prepareCellSkins(&fonts);

    std::ifstream stateFile(statePath);
    if (!stateFile) {
        error = "cannot read the state " + statePath;
        return false;
    }
    std::string line;
    int row = 0;
    std::string selection;
    float seconds = 2.0f;
    // An empty line does not count as a grid row. A "time" line may stand anywhere, since the run
    // waits for the end of the file, and the last "select" line wins.
    while (std::getline(stateFile, line)) {
        if (line.rfind("select ", 0) == 0) {
            selection = line.substr(7);
        } else if (line.rfind("time ", 0) == 0) {
            seconds = stringToFloat(line.substr(5));
        } else if (!line.empty()) {
            for (int column = 0; column < int(line.size()); ++column) {
                const char mark = line[size_t(column)];
                gcElement* cell = process->cellAt({column, row});
                // Marks beyond the grid find no cell and are skipped, as are closed cells.
                if (cell == nullptr || (mark != 's' && mark != 'c')) continue;
                const GEElement::Type tool = mark == 's' ? GEElement::SQUARE : GEElement::CROSS;
                process->history.add(new gcCommand_Open(0.0f, {cell}, tool, &hub));
            }
            ++row;
        }
    }
    run(seconds);
    if (!selection.empty()) {
        // The last blank parts the cells from the tool: "2 3|5 3 square" gives "2 3|5 3" and
        // "square". With no blank the whole text is read as points and the tool name is empty.
        const size_t blank = selection.rfind(' ');
        const std::vector<ZOR::ZS_POINT> ends = parsePointList(selection.substr(0, blank));
        const GEElement::Type tool = gcElement::toolFromName(blank == std::string::npos ? "" : selection.substr(blank + 1));
        if (ends.size() != 2) {
            error = "a selection names two cells: " + selection;
            return false;
        }
        // A press and a drag with no release, so the selection is still held when the board is
        // drawn.
        process->pressCell(tool, ends[0], true);
        process->dragToCell(tool, ends[1], true);
    }
    return true;
}

void BoardPicture::draw() {
    ambient->drawUnder();
    process->draw();
    ambient->draw();
}
