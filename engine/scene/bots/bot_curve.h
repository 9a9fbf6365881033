#pragma once
// Moves a transform along a Bezier curve from where it stands to an end
// point. They move by differences along the curve, so that other changes
// made to the position meanwhile remain.
#include "engine/core/types.h"
#include "engine/scene/bots/engine_bot.h"

namespace ZOR {

struct ZS_TRANSFORM3;

class ZC_BOT_MOVE_CURVE : public ZC_ENGINE_BOT {
public:
    ZS_TRANSFORM3* target;
    ZS_VECTOR3 p0;  // the start, taken when the bot starts
    ZS_VECTOR3 end;
    float duration;
    float speed;
    float remaining = 0.0f;
    float t = 0.0f;

protected:
    ZC_BOT_MOVE_CURVE(const char* botName, ZS_TRANSFORM3* target, const ZS_VECTOR3& end, float duration,
                      float speed, float startDelay);

    virtual ZS_VECTOR3 pointAt(float t) const = 0;
    // The cubic tests the time left before it moves and stays where the last
    // step took it; the quadratic counts down first and lands on the end.
    virtual bool landsOnEnd() const = 0;

private:
    void takeStartState() override;
    int step() override;
    void finishNow() override;
    void advance(float delta);
};

class ZC_BOT_MOVE_CUBEBEZIER : public ZC_BOT_MOVE_CURVE {
public:
    ZC_BOT_MOVE_CUBEBEZIER(ZS_TRANSFORM3* target, float c1x, float c1y, float c1z, float c2x, float c2y, float c2z,
                           float endX, float endY, float endZ, float duration, float speed, float startDelay);

    ZS_VECTOR3 control1;
    ZS_VECTOR3 control2;

private:
    ZS_VECTOR3 pointAt(float t) const override;
    bool landsOnEnd() const override { return false; }
};

class ZC_BOT_MOVE_QUADBEZIER : public ZC_BOT_MOVE_CURVE {
public:
    ZC_BOT_MOVE_QUADBEZIER(ZS_TRANSFORM3* target, float cx, float cy, float cz, float endX, float endY, float endZ,
                           float duration, float speed, float startDelay);

    ZS_VECTOR3 control;

private:
    ZS_VECTOR3 pointAt(float t) const override;
    bool landsOnEnd() const override { return true; }
};

// (1-t)²·p0 + 2t(1-t)·p1 + t²·p2, exactly p0 at 0 and p2 at 1.
ZS_VECTOR3 quadBezierPoint(const ZS_VECTOR3& p0, const ZS_VECTOR3& p1, const ZS_VECTOR3& p2, float t);

}  // namespace ZOR
