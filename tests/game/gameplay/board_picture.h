#pragma once
// A level's board as the player sees it, from a level file and a state file,
// drawn with the game's own content in the order the gameplay draws it
// (without the controls). The state file holds one row of text per grid row,
// '.' closed, 's' opened with the square tool, 'c' opened with the cross
// tool, then optional lines:
//   select C R|C R TOOL   a selection from the first to the second cell ("square" or "cross")
//   time S                seconds the board runs after the openings (default 2)
// Cells open through the board's own open commands, so strikes, error marks
// and money follow the rules.
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "engine/core/text/font_registry.h"
#include "engine/scene/events/event_dispatcher.h"
#include "engine/scene/events/listener.h"
#include "game/gameplay/ambient.h"
#include "game/gameplay/level_settings.h"
#include "game/gameplay/process.h"

class BoardPicture : public ZOR::gListener {
public:
    BoardPicture();
    ~BoardPicture();

    // Needs gRenderer and gRepository over the game's Resources; mounts the
    // packages the board uses. False, with a reason, when a file is wrong.
    bool load(const std::string& levelPath, const std::string& statePath, std::string& error);
    void draw();

    gcLevelSettings settings;
    ZOR::ZC_EVENT_DISPATCHER hub;
    ZOR::ZC_FONT_REGISTRY fonts;
    std::unique_ptr<gcProcess> process;
    std::unique_ptr<gcAmbient> ambient;

private:
    void onCellOpened(gcElement* cell);
    void run(float seconds);

    pugi::xml_document level;
    int coinPerCell = 0;
};
