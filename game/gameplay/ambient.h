#pragma once
// Everything drawn around and under the cells of the running level: a sprite
// under every block, the border over the board's edge, the two clue strips,
// the row and column highlight, the error panel and the level's money
// counter. Its look comes from the gameplay file "ambient", read at every
// level load.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/render/nine_part_sprite.h"
#include "engine/core/render/sprite.h"
#include "engine/core/text/font_registry.h"
#include "game/gameplay/ambient_ear.h"
#include "game/gameplay/ambient_error_panel.h"
#include "game/gameplay/ambient_highlight.h"

namespace ZOR {
class ZC_EVENT_DISPATCHER;
}

class gcLevelSettings;

class gcAmbient {
public:
    using Tokens = std::deque<std::string>;

    // Hears the board's events through `hub`; both must outlive it.
    gcAmbient(gcLevelSettings* settings, ZOR::ZC_EVENT_DISPATCHER* hub);
    gcAmbient(const gcAmbient&) = delete;
    gcAmbient& operator=(const gcAmbient&) = delete;

    // False when a required part is missing; the level then does not start.
    bool load(const ZOR::ZC_FONT_REGISTRY* fonts);
    // "errors", "is_visible", bool shows or hides the error panel.
    void command(const Tokens& tokens);
    void update();
    void show();
    void hide();
    // Under the cells: blocks, clue strips and highlight.
    void drawUnder();
    void drawBlocks();
    // Over the cells: border, error panel and money counter.
    void draw();
    // A level's end or restart: no marks, no money shown.
    void reset();

    gcLevelSettings* settings;
    ZOR::G_SPRITE block;
    ZOR::G_SPRITE9 border;
    bool hasBorder = false;
    gcAmbientEar upEar{gcAmbientEar::UP};
    gcAmbientEar leftEar{gcAmbientEar::LEFT};
    gcAmbientHighlight highlight;
    gcAmbientErrorPanel errorPanel;
    bool moneyLoaded = false;
    int money = 0;  // what the counter shows
    ZOR::ZS_FONT_REF moneyFont;
    ZOR::ZS_POINT moneyPosition;

private:
    std::vector<ZOR::ZS_VECTOR2> blockPlaces_;  // laid out when shown
};
