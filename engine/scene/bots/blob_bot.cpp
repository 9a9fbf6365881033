/*
 * Scales a transform from startScale to endScale, then swings it around endScale in a sine whose
 * size changes with decay. onTick takes elapsed / duration as its progress; grown marks the change
 * from ramp to swing and holds until a loop restarts the pulse. onFinish sets the exact end scale.
 */
#include "engine/scene/bots/blob_bot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/render/transform.h"
#include "engine/core/result_codes.h"
#include "engine/scene/bots/timer.h"

namespace {

// A negative decay makes the swing grow without bound; past this the growth
// is held where it is.
constexpr float kSmallestDamping = 0.001f;

}  // namespace

ZCBot_Blob::ZCBot_Blob(float duration, float amplitude, ZOR::ZS_TRANSFORM3* target, float frequency, float decay,
                       float startScale, float endScale, float startDelay)
    : ZCBot(startDelay),
      duration(duration),
      frequency(frequency),
      amplitude(amplitude),
      decay(decay),
      startScale(startScale),
      endScale(endScale),
      target(target)
{
    name = "ZCBot_Blob";
    setScale(startScale);
}

void ZCBot_Blob::setScale(float scale)
{
    if (!target)
        return;
    target->scaleX = scale;
    target->scaleY = scale;
    target->scaleZ = 1.0f;
}

int ZCBot_Blob::onTick(float delta)
{
    // Without a duration there is no pulse to show: straight to the end.
    if (duration <= 0.0f) {
        onFinish();
        fireCallback(callback);
        return ZOR::RC_FINISHED;
    }
    if (elapsed > duration) {
        if (!loop) {
            fireCallback(callback);
            return ZOR::RC_FINISHED;
        }
        grown = false;
        elapsed = 0.0f;
        setScale(startScale);
        return 0;
    }
    const float k = elapsed / duration;
    float scale = startScale;
    if (!grown) {
        // The ramp lasts 1 / frequency of the duration. From 0 to 1 at frequency 4 it ends at k =
        // 0.25, where the sine has made one full turn and is 0, so the swing takes over without a
        // jump.
        scale = (endScale - startScale) * k * frequency + startScale;
        if (scale >= endScale)
            grown = true;
    }
    // Not an else: the tick that reaches endScale already shows the swing instead of an overshot
    // ramp value.
    if (grown) {
        const float turn = 2.0f * std::numbers::pi_v<float>;
        // With decay 1 and k = 0.5 the divisor is about 23.1, so an amplitude of 0.2 swings by
        // less than 0.009.
        const float damping = std::max(std::exp(turn * decay * k), kSmallestDamping);
        scale = endScale + amplitude * std::sin(turn * frequency * k) / damping;
    }
    setScale(scale);
    elapsed += delta;
    return 0;
}

void ZCBot_Blob::onFinish()
{
    elapsed = duration;
    setScale(endScale);
}
