#pragma once
// Fades a packed colour channel by channel to a target colour.
#include "engine/core/types.h"
#include "engine/scene/bots/engine_bot.h"

namespace ZOR {

class ZC_MESH;

// The fade itself; the two kinds differ only in where the colour lives.
class ZC_BOT_COLOR_FADE : public ZC_ENGINE_BOT {
public:
    ZC_BOT_COLOR_FADE(float duration, ZS_COLOR target, float startDelay);

    float duration;
    float remaining;
    float elapsed = 0.0f;
    ZS_COLOR target;
    ZS_COLOR start = 0;
    int difference[4] = {};  // alpha, red, green, blue: target minus start

protected:
    virtual ZS_COLOR readColor() const = 0;
    virtual void writeColor(ZS_COLOR color) = 0;

private:
    void takeStartState() override;
    int step() override;
    void finishNow() override;
};

// The colour of every vertex of a mesh; the start is its first vertex's.
class ZC_BOT_COLOR : public ZC_BOT_COLOR_FADE {
public:
    ZC_BOT_COLOR(float duration, ZC_MESH* mesh, ZS_COLOR target, float startDelay);

    ZC_MESH* mesh;

private:
    ZS_COLOR readColor() const override;
    void writeColor(ZS_COLOR color) override;
};

// A colour variable.
class ZC_BOT_COLOR_ZS : public ZC_BOT_COLOR_FADE {
public:
    ZC_BOT_COLOR_ZS(float duration, ZS_COLOR* variable, ZS_COLOR target, float startDelay);

    ZS_COLOR* variable;

private:
    ZS_COLOR readColor() const override;
    void writeColor(ZS_COLOR color) override;
};

}  // namespace ZOR
