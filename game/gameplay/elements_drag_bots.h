#pragma once
// Drags that show the player how: a press on the start cell, then one cell
// per step toward the end along a straight line. The fill also releases, so
// its cells open like a player's line; the selection stops before that.
#include "engine/core/types.h"
#include "engine/scene/bots/bot.h"
#include "game/gameplay/element_type.h"

class gcProcess;

class gcBot_ElementsSelection : public ZCBot {
public:
    // The end is moved onto the start's row or column, like a player's drag.
    gcBot_ElementsSelection(float time, ZOR::ZS_POINT start, ZOR::ZS_POINT end, float startDelay, gcProcess* board,
                            GEElement::Type tool);

    void onStart() override;
    int onTick(float delta) override;
    void onFinish() override;

    GEElement::Type tool;
    ZOR::ZS_POINT current;
    ZOR::ZS_POINT target;
    ZOR::ZS_POINT step;
    gcProcess* board;  // not owned
    float stepPeriod;
    float sinceStep = 0.0f;

protected:
    // The drag onto the end cell, which the fill follows with the release.
    void dragToTarget();
};

class gcBot_ElementsFill : public gcBot_ElementsSelection {
public:
    using gcBot_ElementsSelection::gcBot_ElementsSelection;

    void onFinish() override;
};
