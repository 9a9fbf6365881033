/*
 * Fades a packed colour by mixing its four 8-bit channels separately, from a start read when the
 * bot starts to a fixed target. The base class keeps the clock and does the mixing, and reaches
 * the colour through readColor and writeColor, so a mesh and a plain variable share the same
 * steps. Each step is computed from the stored start, so changes made to the colour meanwhile are
 * overwritten.
 */
#include "engine/scene/bots/bot_color.h"

#include "engine/core/engine_globals.h"
#include "engine/core/render/mesh.h"
#include "engine/core/result_codes.h"

namespace ZOR {

namespace {

// Channel 0 is alpha, then red, green and blue.
int channel(ZS_COLOR color, int index)
{
    return int((color >> (24 - 8 * index)) & 0xFFu);
}

}  // namespace

ZC_BOT_COLOR_FADE::ZC_BOT_COLOR_FADE(float duration, ZS_COLOR target, float startDelay)
    : ZC_ENGINE_BOT("bot_color"), duration(duration), remaining(duration), target(target)
{
    this->startDelay = startDelay;
}

void ZC_BOT_COLOR_FADE::takeStartState()
{
    start = readColor();
    for (int i = 0; i < 4; ++i)
        difference[i] = channel(target, i) - channel(start, i);
}

void ZC_BOT_COLOR_FADE::finishNow()
{
    remaining = 0.0f;
    writeColor(target);
    fireFinish();
}

int ZC_BOT_COLOR_FADE::step()
{
    if (remaining <= 0.0f) {
        finishNow();
        return RC_FINISHED;
    }
    ZS_COLOR color = 0;
    for (int i = 0; i < 4; ++i) {
        // Start 200 and target 100, 0.5 s into 2 s, give 200 - 100 * 0.5 / 2 = 175. The first step
        // has elapsed 0 and writes the start itself; a zero duration has already finished above.
        const int value = int(float(channel(start, i)) + float(difference[i]) * elapsed / duration);
        color |= ZS_COLOR(value & 0xFF) << (24 - 8 * i);
    }
    writeColor(color);
    elapsed += gFrameDelta;
    remaining -= gFrameDelta;
    return 0;
}

ZC_BOT_COLOR::ZC_BOT_COLOR(float duration, ZC_MESH* mesh, ZS_COLOR target, float startDelay)
    : ZC_BOT_COLOR_FADE(duration, target, startDelay), mesh(mesh)
{
    // Not done in the base constructor, where readColor is still pure virtual and mesh is not yet
    // set.
    startUnlessDelayed();
}

ZS_COLOR ZC_BOT_COLOR::readColor() const
{
    return mesh && mesh->vertices && mesh->vertexCount > 0 ? mesh->vertices[0].color : 0;
}

void ZC_BOT_COLOR::writeColor(ZS_COLOR color)
{
    if (mesh)
        mesh->setColor(color);
}

ZC_BOT_COLOR_ZS::ZC_BOT_COLOR_ZS(float duration, ZS_COLOR* variable, ZS_COLOR target, float startDelay)
    : ZC_BOT_COLOR_FADE(duration, target, startDelay), variable(variable)
{
    startUnlessDelayed();
}

ZS_COLOR ZC_BOT_COLOR_ZS::readColor() const
{
    return variable ? *variable : 0;
}

void ZC_BOT_COLOR_ZS::writeColor(ZS_COLOR color)
{
    if (variable)
        *variable = color;
}

}  // namespace ZOR
