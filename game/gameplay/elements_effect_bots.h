#pragma once
// Board effects that play an animation over a set of cells: on all of them
// at once, on one after another in random order, or as a diagonal line
// sweeps over them. A cell draws the effect on top while it plays.
#include <vector>

#include "engine/core/render/animation.h"
#include "engine/core/types.h"
#include "engine/scene/bots/bot.h"
#include "engine/scene/bots/bot_list.h"

class gcElement;

// All cells at once; `repeat` <= 0 replays every duration + `pause` seconds
// until finished, above 0 plays once.
class gcBot_ElementsEffect_Cell : public ZCBot {
public:
    gcBot_ElementsEffect_Cell(float repeat, float startDelay, float pause, const std::vector<gcElement*>& cells,
                              const ZOR::G_ANIMATION& animation);

    void onStart() override;
    int onTick(float delta) override;
    void onFinish() override;

    ZOR::G_ANIMATION animation;
    float duration;  // one play of the animation
    float elapsed = 0.0f;
    bool looping;
    float loopPeriod = 0.0f;
    std::vector<gcElement*> cells;
};

// A line of slope -1 through the first cell moves toward the lower right
// over `sweepTime` (5 s when not above 0); each cell plays when the line
// first crosses its diagonal. Needs at least one cell.
class gcBot_ElementsEffect_Line : public ZCBot {
public:
    gcBot_ElementsEffect_Line(const std::vector<gcElement*>& cells, const ZOR::G_ANIMATION* animation,
                              float sweepTime, float startDelay);
    ~gcBot_ElementsEffect_Line() override;

    int onTick(float delta) override;
    void onFinish() override {}

    const ZOR::G_ANIMATION* animation;  // the level's; not owned
    ZOR::ZS_VECTOR2 lineStart;          // the two ends of the sweep line
    ZOR::ZS_VECTOR2 lineEnd;
    float sweepTime;
    std::vector<gcElement*> waiting;

private:
    void onLerpFinished() { ++finishedLerps_; }

    ZOR::ZC_BOT_LIST lerps_;  // move the two ends; started with the sweep
    int finishedLerps_ = 0;
};

// One cell every `period` seconds, in a random order that is drawn anew for
// each cycle through the cells. `total` <= 0 repeats forever; above 0 the
// effect ends with the first cycle that completes after that many seconds.
class gcBot_ElementsEffect_Random : public ZCBot {
public:
    gcBot_ElementsEffect_Random(float total, float startDelay, float period, const std::vector<gcElement*>& cells,
                                const ZOR::G_ANIMATION* animation);

    int onTick(float delta) override;
    void onFinish() override;

    const ZOR::G_ANIMATION* animation;  // the level's; not owned
    // A copy: the list the effect was started on may change while it runs.
    std::vector<gcElement*> cells;
    bool looping;
    float total;
    float period;
    float sinceStep = 0.0f;
    float totalTime = 0.0f;
    std::vector<gcElement*> working;  // the cells still to light in this cycle

private:
    void newCycle();
};

// Whether segment a-b and segment c-d cross, each one's ends strictly on
// opposite sides of the other's line.
bool segmentsCrossProperly(const ZOR::ZS_VECTOR2& a, const ZOR::ZS_VECTOR2& b, const ZOR::ZS_VECTOR2& c,
                           const ZOR::ZS_VECTOR2& d);
