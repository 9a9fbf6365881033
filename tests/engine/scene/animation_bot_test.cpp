/*
 * Steps an animation bot by hand and checks when it starts its target, when it reports being done,
 * and what its factory reads. The bot counts down its delay, sets the animation playing, and from
 * then on answers 0 until the animation has stopped. The animation belongs to the test and the bot
 * just points at it, so it is declared first and outlives the bot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/property_map.h"
#include "engine/core/render/animation.h"
#include "engine/scene/bots/animation_bot.h"
#include "engine/scene/bots/bot_factories.h"
#include "frame_steps.h"

namespace {

using Answers = std::vector<int>;

// Three frames played once at ten a second: one frame per update of 0.2 s.
void playOnce(ZOR::G_ANIMATION& animation)
{
    animation.frameCount = 3;
    animation.fps = 10;
    animation.loop = false;
    animation.pingPong = false;
    animation.reverse = true;
}

TEST(AnimationBot, StartsTheAnimationAfterItsDelayAndEndsWhenItStops)
{
    ZOR::G_ANIMATION animation;
    playOnce(animation);
    ZCBot_Animation bot(0.2f, &animation);

    EXPECT_EQ(stepOnce(bot, 0.1f), 0);
    EXPECT_FALSE(animation.playing);  // still waiting
    // The two steps of 0.1 s add up to the delay of 0.2 s, and the animation starts in that same
    // update, still on frame 0.
    EXPECT_EQ(stepOnce(bot, 0.1f), 0);
    EXPECT_TRUE(animation.playing);
    EXPECT_EQ(animation.frame, 0);

    EXPECT_EQ(stepFrames(bot, 0.2f, 3), (Answers{0, 0, kDone}));
    EXPECT_FALSE(animation.playing);
}

TEST(AnimationBot, ALoopingAnimationOrNoneKeepsTheBotRunning)
{
    ZOR::G_ANIMATION looping;
    playOnce(looping);
    looping.loop = true;
    ZCBot_Animation bot(0.0f, &looping);
    // Ten updates are far more than the three that end the same animation without looping.
    for (int answer : stepFrames(bot, 0.2f, 10))
        EXPECT_EQ(answer, 0);

    // A null target is allowed: the bot has nothing to start and keeps answering 0.
    ZCBot_Animation empty(0.0f, nullptr);
    EXPECT_EQ(stepFrames(empty, 0.2f, 3), (Answers{0, 0, 0}));
}

TEST(AnimationBot, ItsFactoryReadsTheDelay)
{
    ZCPropertyMap map;
    map.setFloat("delay", 1.5f);
    ZOR::G_ANIMATION animation;
    std::unique_ptr<ZCBot_Animation> bot(createBotAnimation(map, &animation));
    EXPECT_EQ(bot->startDelay, 1.5f);
    EXPECT_EQ(bot->target, &animation);
}

}  // namespace
