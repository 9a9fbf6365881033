/*
 * Builds bots from property maps and checks the fields the factories fill in, first with the keys
 * present and then with an empty map. The factories hand over ownership, hence the unique_ptr
 * around each result, while the targets stay with the test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/property_map.h"
#include "engine/core/render/transform.h"
#include "engine/scene/bots/bot_factories.h"
#include "engine/scene/bots/gui_fade_bots.h"
#include "engine/scene/bots/move_bot.h"
#include "engine/scene/gui/gui_object.h"
#include "frame_steps.h"

namespace {

using Answers = std::vector<int>;

TEST(BotFactories, ReadTheirKeysFromAPropertyMap)
{
    ZCPropertyMap map;
    map.setFloat("delay", 0.5f);
    map.setFloat("time", 2.0f);
    map.setFloat("delay_step", 0.25f);
    // Positions are texts of x, y and z split by spaces, so "10 20 30" gives 20 for y and 30 for
    // z.
    map.setText("position_begin", "10 20 30");
    map.setText("position_end", "110 -20 0");
    ZOR::ZS_TRANSFORM3 target;
    ZOR::ZC_GUI_OBJECT widget(1);

    std::unique_ptr<ZCBot_Move> move(createBotMove(map, &target));
    EXPECT_EQ(move->startDelay, 0.5f);
    EXPECT_EQ(move->time, 2.0f);
    EXPECT_EQ(move->start.y, 20.0f);
    EXPECT_EQ(move->end.y, -20.0f);

    std::unique_ptr<ZCBot_MoveLoop> loop(createBotMoveLoop(map, &target));
    EXPECT_EQ(loop->legDelay, 0.25f);
    EXPECT_EQ(loop->begin.z, 30.0f);
    EXPECT_EQ(loop->end.x, 110.0f);

    std::unique_ptr<ZCBot_GuiShow> show(createBotGuiShow(map, &widget));
    EXPECT_EQ(show->time, 2.0f);
    EXPECT_EQ(show->startDelay, 0.5f);
    std::unique_ptr<ZCBot_GuiHide> hide(createBotGuiHide(map, &widget));
    EXPECT_EQ(hide->time, 2.0f);
    EXPECT_EQ(hide->startDelay, 0.5f);
}

TEST(BotFactories, MissingKeysGiveABotThatEndsAtOnceWithoutDividingByZero)
{
    ZCPropertyMap empty;
    ZOR::ZS_TRANSFORM3 target;
    target.positionX = 7;
    std::unique_ptr<ZCBot_Move> move(createBotMove(empty, &target));
    // With no keys the time is 0, and the step is 0 too, so a plain elapsed / time would be 0 / 0
    // and give NaN. The bot still goes to its end, which is the origin when the key is missing, so
    // x changes from 7 to 0.
    EXPECT_EQ(stepFrames(*move, 0.0f, 2), (Answers{0, kDone}));
    EXPECT_EQ(target.positionX, 0.0f);
    EXPECT_FALSE(std::isnan(target.positionY));
}

}  // namespace
