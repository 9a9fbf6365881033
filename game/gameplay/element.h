#pragma once
// A cell of the board: where it lies, what it truly holds, whether the player
// has opened it, and the opening it is waiting for.
#include <map>
#include <string>

#include "engine/core/render/animation.h"
#include "engine/core/render/sprite.h"
#include "engine/core/render/transform.h"
#include "engine/scene/bots/bot_queue.h"
#include "game/gameplay/element_type.h"

class gcCommand_Open;

class gcElement {
public:
    // Called when the cell opens, with the command that scheduled the opening.
    using Completion = void (*)(gcCommand_Open* command, gcElement* cell, bool correct);

    gcElement(GEElement::Type type, int row, int column);
    // A pending opening dies with its cell.
    ~gcElement();
    gcElement(const gcElement&) = delete;
    gcElement& operator=(const gcElement&) = delete;

    // A cell is busy while its opening is pending.
    bool isBusy() const { return !openQueue.objects.empty(); }
    // Schedules the opening of the cell `delay` seconds from now (counted by
    // the board's updates). Refused when the cell is opened or busy.
    bool openDelayed(float delay, GEElement::Type tool, gcCommand_Open* command, Completion completion);
    // Shows the cell's true content and reports to the scheduling command.
    void open();
    // One frame: the pending opening and the cell's animations.
    void update();

    // The level's looks: its effects "square" and "cross" become what an
    // opened cell shows, its two selection sprites the previews; all of them
    // are placed on the cell.
    void setSkins(const std::map<std::string, ZOR::G_ANIMATION>& effects, const ZOR::G_SPRITE& selectionYesSprite,
                  const ZOR::G_SPRITE& selectionNoSprite);
    // Plays a board effect over the cell from its start.
    void playEffect(const ZOR::G_ANIMATION& animation);

    // "cross" names the cross tool; any other text the square tool.
    static GEElement::Type toolFromName(const std::string& name);

    int column;
    int row;
    GEElement::Type type;               // true content, from the level file
    ZOR::ZS_TRANSFORM3 transform;       // at the cell's centre; parent of all its sprites
    gcCommand_Open* command = nullptr;  // pending or last opening; not owned
    Completion completion = nullptr;
    ZOR::ZC_BOT_QUEUE openQueue;        // holds the pending opening
    bool blocked = false;               // takes no press, drag or release start
    bool bonus = false;                 // pays the bonus when found
    bool opened = false;                // shows its true content
    bool correct = false;               // the tool of its last opening matched its type
    float left = 0.0f;                  // top-left corner: the centre minus half the size
    float top = 0.0f;
    int width = 0;
    int height = 0;
    ZOR::G_SPRITE selectionYes;         // preview for the square tool
    ZOR::G_SPRITE selectionNo;          // preview for the cross tool
    ZOR::G_ANIMATION squareAnimation;   // shown by an opened picture cell
    ZOR::G_ANIMATION crossAnimation;    // shown by an opened empty cell
    ZOR::G_ANIMATION effectAnimation;   // played by board effects

private:
    void placeOnCell(ZOR::G_SPRITE& sprite);
};
