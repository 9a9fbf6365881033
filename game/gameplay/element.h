#pragma once
// A cell of the board: where it lies, what it truly holds, whether the player
// has opened it, and the opening it is waiting for.
#include <string>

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
    // One frame: the pending opening.
    void update();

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
};
