#pragma once
// Moves a point from a start to an end over a time, writing every step into
// the point it is given: the lerp bot with a setter that writes.
#include "engine/core/types.h"
#include "engine/scene/bots/lerp_tick_bot.h"

namespace ZOR {

inline ZS_VECTOR2 lerpValue(const ZS_VECTOR2& start, const ZS_VECTOR2& end, float f) {
    return {lerpValue(start.x, end.x, f), lerpValue(start.y, end.y, f)};
}

}  // namespace ZOR

template <typename T>
class ZCBot_LerpT : public ZCBot_LerpTick<T> {
public:
    // `target` must outlive the bot.
    ZCBot_LerpT(float time, const T& start, const T& end, T* target, float startDelay = 0.0f)
        : ZCBot_LerpTick<T>(time, &start, &end, startDelay, {target, &ZCBot_LerpT::write}) {}

private:
    static void write(void* target, const T* value) { *static_cast<T*>(target) = *value; }
};
