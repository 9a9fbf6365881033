/*
 * Steps the show and hide bots by fixed deltas and records a child widget's state after each step.
 * The bots are given the panel while the readings come from its child, so the expectations also
 * cover passing visibility and alpha down the tree. The timed fades use multiples of 1/8, which
 * floats hold exactly, so alphas can be compared for equality.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/bots/gui_fade_bots.h"
#include "engine/scene/gui/gui_object.h"
#include "frame_steps.h"

namespace {

using Answers = std::vector<int>;

// A widget with one child, both starting shown.
struct FadeTarget {
    FadeTarget() { panel.addChild(child = new ZOR::ZC_GUI_OBJECT(6)); }
    ZOR::ZC_GUI_OBJECT panel{5};
    ZOR::ZC_GUI_OBJECT* child;
};

TEST(GuiShowBot, HiddenThroughTheDelayThenFadesInAndFinishesWithTheFade)
{
    FadeTarget t;
    // Fade time first, then delay: three steps of 0.125 use up 0.375, and the third shows the
    // child at alpha 0. Four more steps add 0.25 each.
    ZCBot_GuiShow show(0.5f, 0.375f, &t.panel);
    EXPECT_FALSE(t.child->visible);
    EXPECT_EQ(t.child->alpha, 0.0f);

    std::vector<bool> shown;
    std::vector<float> alpha;
    Answers answers;
    for (int frame = 0; frame < 7; ++frame) {
        answers.push_back(stepOnce(show, 0.125f));
        shown.push_back(t.child->visible);
        alpha.push_back(t.child->alpha);
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, true, true, true, true}));
    EXPECT_EQ(alpha, (std::vector<float>{0, 0, 0, 0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(answers, (Answers{0, 0, 0, 0, 0, 0, kDone}));
}

TEST(GuiShowBot, FinishNowShowsAtFullAlpha)
{
    FadeTarget t;
    ZCBot_GuiShow show(1.0f, 0.0f, &t.panel);
    // No update has run, so the message alone must bring the child from hidden to full alpha.
    show.handleMessage(ZOR::MSG_FINISH_NOW, 0, 0, 0, nullptr);
    EXPECT_TRUE(t.child->visible);
    EXPECT_EQ(t.child->alpha, 1.0f);
}

TEST(GuiHideBot, WithoutTimeHidesWhenItStartsAndFinishesAtTheNextUpdate)
{
    FadeTarget t;
    ZCBot_GuiHide hide(0.0f, 0.0f, &t.panel);
    EXPECT_TRUE(t.child->visible);
    EXPECT_EQ(stepOnce(hide, 0.1f), 0);
    EXPECT_FALSE(t.child->visible);
    EXPECT_EQ(t.child->alpha, 0.0f);
    EXPECT_EQ(stepOnce(hide, 0.1f), kDone);
}

TEST(GuiHideBot, FadesOutThenHides)
{
    FadeTarget t;
    // Here the delay comes first and the fade time second, the reverse of the show bot.
    ZCBot_GuiHide hide(0.0f, 0.5f, &t.panel);
    std::vector<float> alpha;
    Answers answers;
    for (int frame = 0; frame < 5; ++frame) {
        answers.push_back(stepOnce(hide, 0.125f));
        alpha.push_back(t.child->alpha);
        if (frame < 4) {
            EXPECT_TRUE(t.child->visible);
        }
    }
    EXPECT_EQ(alpha, (std::vector<float>{1.0f, 0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(answers, (Answers{0, 0, 0, 0, kDone}));
    EXPECT_FALSE(t.child->visible);
}

}  // namespace
