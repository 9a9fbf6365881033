/*
 * Lights cells with an animation in three ways, each a bot stepped by onTick until it returns
 * RC_FINISHED. The all-at-once and random effects count time themselves, and their onFinish stops
 * the animation on the full cell list before the callback. The sweep instead lets two inner bots
 * move the ends of a line and tests that line against the diagonals of the cells still waiting.
 * The cells are borrowed pointers, so they must outlive the bot.
 */
#include "game/gameplay/elements_effect_bots.h"

#include <algorithm>

#include "engine/core/result_codes.h"
#include "engine/scene/bots/timer.h"
#include "game/gameplay/element.h"
#include "game/gameplay/point_lerp_bot.h"
#include "game/gameplay/shuffle.h"

namespace {

// 24 frames at 12 fps last 2 s; an fps of 0 gives 0 instead of a division by zero.
float playTime(const ZOR::G_ANIMATION& animation) {
    return animation.fps > 0.0f ? float(animation.frameCount) / animation.fps : 0.0f;
}

void stopEffects(const std::vector<gcElement*>& cells) {
    for (gcElement* cell : cells)
        if (cell != nullptr) cell->effectAnimation.playing = false;
}

// The cross product of a-b and a-p: its sign tells on which side of the line p lies, and 0 means
// on the line.
float side(const ZOR::ZS_VECTOR2& a, const ZOR::ZS_VECTOR2& b, const ZOR::ZS_VECTOR2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

bool segmentsCrossProperly(const ZOR::ZS_VECTOR2& a, const ZOR::ZS_VECTOR2& b, const ZOR::ZS_VECTOR2& c,
                           const ZOR::ZS_VECTOR2& d) {
    // For (0,0)-(10,10) and (0,10)-(10,0) the sides are 100 and -100, then -100 and 100, so both
    // products are negative and the segments cross. A mere touch gives a product of 0 and does not
    // count.
    return side(a, b, c) * side(a, b, d) < 0.0f && side(c, d, a) * side(c, d, b) < 0.0f;
}

// --- all cells at once

gcBot_ElementsEffect_Cell::gcBot_ElementsEffect_Cell(float repeat, float startDelay, float pause,
                                                     const std::vector<gcElement*>& effectCells,
                                                     const ZOR::G_ANIMATION& effect)
    : ZCBot(startDelay), animation(effect), duration(playTime(effect)), looping(repeat <= 0.0f), cells(effectCells) {
    if (looping) loopPeriod = duration + pause;
}

void gcBot_ElementsEffect_Cell::onStart() {
    for (gcElement* cell : cells)
        if (cell != nullptr) cell->playEffect(animation);
    elapsed = 0.0f;
}

int gcBot_ElementsEffect_Cell::onTick(float delta) {
    elapsed += delta;
    if (looping) {
        // onStart also sets elapsed back to 0, which begins the next period. A looping effect does
        // not end from here; someone has to call onFinish.
        if (elapsed >= loopPeriod) onStart();
        return 0;
    }
    if (elapsed < duration) return 0;
    onFinish();
    return ZOR::RC_FINISHED;
}

void gcBot_ElementsEffect_Cell::onFinish() {
    stopEffects(cells);
    fireCallback(callback);
}

// --- the sweep

gcBot_ElementsEffect_Line::gcBot_ElementsEffect_Line(const std::vector<gcElement*>& cells,
                                                     const ZOR::G_ANIMATION* effect, float time, float startDelay)
    : ZCBot(startDelay), animation(effect), sweepTime(time > 0.0f ? time : 5.0f), waiting(cells) {
    if (cells.empty()) return;  // refused by the board; nothing to sweep
    const gcElement& first = *cells.front();
    const gcElement& last = *cells.back();
    const ZOR::ZS_VECTOR2 f{first.transform.positionX, first.transform.positionY};
    // The larger extent serves both axes, so the line reaches the last cell on boards that are not
    // square. With the first cell at (0,0) and the last at (90,60), e is 90: the line moves from x
    // + y = 0 to x + y = 180, past the last cell's 150.
    const float e = std::max(last.transform.positionY - f.y, last.transform.positionX - f.x);
    lineStart = {f.x - e, f.y + e};
    lineEnd = {f.x + e, f.y - e};
    const Closure<void()> done = Closure<void()>::bind<&gcBot_ElementsEffect_Line::onLerpFinished>(this);
    // The movers write through pointers into this object and call back into it, so it must stay at
    // one address while they run.
    auto* moveStart = new ZCBot_LerpT<ZOR::ZS_VECTOR2>(sweepTime, lineStart, {f.x, f.y + 2 * e}, &lineStart);
    auto* moveEnd = new ZCBot_LerpT<ZOR::ZS_VECTOR2>(sweepTime, lineEnd, {f.x + 2 * e, f.y}, &lineEnd);
    moveStart->callback = done;
    moveEnd->callback = done;
    lerps_.add(moveStart);
    lerps_.add(moveEnd);
}

gcBot_ElementsEffect_Line::~gcBot_ElementsEffect_Line() { lerps_.clear(); }

int gcBot_ElementsEffect_Line::onTick(float) {
    lerps_.update();
    // An empty list covers a bot built without cells, which ends on its first tick. The callback
    // is fired here because onFinish does nothing in this class.
    if (finishedLerps_ >= 2 || lerps_.isEmpty()) {
        fireCallback(callback);
        return ZOR::RC_FINISHED;
    }
    std::vector<gcElement*> stillWaiting;
    for (gcElement* cell : waiting) {
        const ZOR::ZS_VECTOR2 topLeft{cell->left, cell->top};
        const ZOR::ZS_VECTOR2 bottomRight{cell->left + float(cell->width), cell->top + float(cell->height)};
        if (segmentsCrossProperly(topLeft, bottomRight, lineStart, lineEnd)) {
            if (animation != nullptr) cell->playEffect(*animation);
        } else {
            stillWaiting.push_back(cell);
        }
    }
    // Cells already lit drop out, so the line cannot restart their animation on later ticks.
    waiting.swap(stillWaiting);
    return 0;
}

// --- one cell after another

gcBot_ElementsEffect_Random::gcBot_ElementsEffect_Random(float totalTime_, float startDelay, float stepPeriod,
                                                         const std::vector<gcElement*>& effectCells,
                                                         const ZOR::G_ANIMATION* effect)
    : ZCBot(startDelay), animation(effect), cells(effectCells), looping(totalTime_ <= 0.0f), total(totalTime_),
      period(stepPeriod) {
    newCycle();
}

void gcBot_ElementsEffect_Random::newCycle() {
    working = cells;
    shuffleWithRand(working);
}

int gcBot_ElementsEffect_Random::onTick(float delta) {
    sinceStep += delta;
    if (sinceStep < period) return 0;
    // Adds the time really passed, which can exceed the period on a slow frame.
    totalTime += sinceStep;
    sinceStep = 0.0f;
    if (!working.empty()) {
        gcElement* cell = working.back();
        working.pop_back();
        if (cell != nullptr && animation != nullptr) cell->playEffect(*animation);
    }
    if (!working.empty()) return 0;
    // Checked only between cycles: 10 cells at 0.1 s with a total of 2.5 s complete cycles at
    // about 1, 2 and 3 s, and the effect ends at the third.
    if (looping || totalTime <= total) {
        newCycle();
        return 0;
    }
    onFinish();
    return ZOR::RC_FINISHED;
}

void gcBot_ElementsEffect_Random::onFinish() {
    stopEffects(cells);
    fireCallback(callback);
}
