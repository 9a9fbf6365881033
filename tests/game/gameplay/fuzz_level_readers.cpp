// Feeds arbitrary bytes to the game's level readers as a level file: the
// level's settings and then its cells. Whatever they accept must give a
// board of exactly columns x rows cells with a picture cell among them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <pugixml.hpp>

#include "game/gameplay/element.h"
#include "game/gameplay/level_settings.h"
#include "game/gameplay/process.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    const pugi::xml_node root = document.document_element();
    gcLevelSettings settings;
    if (!settings.load(root.child("settings"))) return 0;
    gcProcess process(&settings, nullptr);
    if (!process.createCells(root.child("gElements"))) {
        if (!process.list(LIST_ALL).empty()) std::abort();
        return 0;
    }
    const auto& all = process.list(LIST_ALL);
    if (all.size() != size_t(settings.grid.x) * size_t(settings.grid.y) || process.list(LIST_FILLED).empty())
        std::abort();
    for (int row = 0; row < settings.grid.y; ++row)
        for (int column = 0; column < settings.grid.x; ++column) {
            const gcElement* cell = process.cellAt({column, row});
            if (cell == nullptr || cell->column != column || cell->row != row) std::abort();
        }
    return 0;
}
