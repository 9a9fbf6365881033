#pragma once
// Steps an object frame by frame with a set frame delta.
#include <vector>

#include "engine/core/engine_globals.h"
#include "engine/scene/bots/base.h"

inline int stepOnce(ZOR::ZC_BASE& object, float delta)
{
    gFrameDelta = delta;
    return object.handleMessage(ZOR::MSG_UPDATE, 0, 0, 0, nullptr);
}

// The answers of `frames` updates.
inline std::vector<int> stepFrames(ZOR::ZC_BASE& object, float delta, int frames)
{
    std::vector<int> answers;
    for (int i = 0; i < frames; ++i)
        answers.push_back(stepOnce(object, delta));
    return answers;
}

constexpr int kDone = -113;  // RC_FINISHED, short for answer tables
