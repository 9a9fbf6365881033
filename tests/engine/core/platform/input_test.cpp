/*
 * Drives ZC_INPUT without a window by calling its key, caps, mouse and ageing methods directly. A
 * key's byte in keys counts up with presses and ageings, and a release sets it to 0xFF until the
 * next ageing clears it. The caps byte stands apart: setCapsState writes it, and it decides the
 * case of typed letters. A press also stores the last key and its text and calls HOOK_KEY_DOWN;
 * advanceFrame clears both, so they have to be read before it runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/platform/input.h"
#include "engine/core/platform/virtual_keys.h"

namespace {

// One step of a key's life: a press, a release or an ageing.
enum Step { PRESS, RELEASE, AGE };

struct ByteCase {
    const char* name;
    std::vector<Step> steps;
    uint8_t expected;
};

class KeyByte : public ::testing::TestWithParam<ByteCase> {};

TEST_P(KeyByte, FollowsPressHoldReleaseAndAgeing) {
    ZOR::ZC_INPUT input;
    for (Step step : GetParam().steps) {
        if (step == PRESS) input.keyDown('K');
        if (step == RELEASE) input.keyUp('K');
        if (step == AGE) input.advanceFrame();
    }
    EXPECT_EQ(input.keys['K'], GetParam().expected);
}

// The press gives 1 and each ageing adds one, so 124 ageings reach 125; one more starts again at
// 2.
std::vector<Step> pressAndAge(int ageings) {
    std::vector<Step> steps{PRESS};
    steps.insert(steps.end(), ageings, AGE);
    return steps;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyByte,
    ::testing::Values(ByteCase{"Pressed", {PRESS}, 1}, ByteCase{"HeldOneAgeing", {PRESS, AGE}, 2},
                      ByteCase{"HeldUpTo125", pressAndAge(124), 125},
                      ByteCase{"HeldPast125StartsAgainAt2", pressAndAge(125), 2},
                      ByteCase{"PressAndReleaseInOnePump", {PRESS, RELEASE}, 0xFF},
                      ByteCase{"ReleasedThenAged", {PRESS, RELEASE, AGE}, 0},
                      // The count is 8-bit: 0xFF plus one.
                      ByteCase{"ReleaseThenPressInOnePump", {PRESS, AGE, RELEASE, PRESS}, 0},
                      ByteCase{"AutoRepeatCountsUp", {PRESS, PRESS, PRESS}, 3},
                      // A press on a byte above 120 falls back to 2.
                      ByteCase{"RepeatAbove120FallsBack", [] {
                                   // After 120 ageings the byte is 121, so the extra press gives 2
                                   // instead of 122. Ageing alone would have carried on to 125.
                                   std::vector<Step> steps = pressAndAge(120);
                                   steps.push_back(PRESS);
                                   return steps;
                               }(), 2},
                      ByteCase{"UpStaysUp", {AGE, AGE}, 0}),
    [](const ::testing::TestParamInfo<ByteCase>& info) { return std::string(info.param.name); });

TEST(CapsByte, SetWhenExactlyOneOfShiftAndCapsLockIsOn) {
    ZOR::ZC_INPUT input;
    const struct {
        bool shift, caps;
        uint8_t expected;
    } cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 1}, {true, true, 0}};
    // One object serves all four cases, so the last one also shows a byte that was 1 going back to
    // 0.
    for (const auto& c : cases) {
        input.setCapsState(c.shift, c.caps);
        EXPECT_EQ(input.keys[ZOR::CAPS_BYTE], c.expected) << c.shift << c.caps;
    }
}

TEST(CapsByte, AgeingAndTheCapsKeyLeaveItAlone) {
    ZOR::ZC_INPUT input;
    input.setCapsState(true, false);
    // An ordinary byte starting at 1 would go to 2, 3, 0xFF and 0 over these four calls. This one
    // has to stay 1, because it holds the shift and caps lock state and not a press count.
    input.keyDown(ZOR::CAPS_BYTE);
    input.advanceFrame();
    input.keyUp(ZOR::CAPS_BYTE);
    input.advanceFrame();
    EXPECT_EQ(input.keys[ZOR::CAPS_BYTE], 1);
}

int gKeyDowns = 0;
int gLastHookCode = 0;

class TypedText : public ::testing::Test {
protected:
    void SetUp() override {
        gKeyDowns = 0;
        gLastHookCode = 0;
        // The hook lambda captures nothing and reports through the two globals, which is why they
        // are reset before each test. TearDown frees the hook so that later tests do not count
        // into them.
        ZOR::setHook(ZOR::HOOK_KEY_DOWN, [](intptr_t code) {
            ++gKeyDowns;
            gLastHookCode = static_cast<int>(code);
            return 1;
        });
    }
    void TearDown() override { ZOR::freeHook(ZOR::HOOK_KEY_DOWN); }

    static std::u16string typed(const ZOR::ZC_INPUT& input) { return std::u16string(input.typedText); }
};

TEST_F(TypedText, CaseFollowsTheCapsByteAndOtherKeysTypeUnshifted) {
    const struct {
        bool shift, caps;
        int code;
        const char16_t* expected;
    } cases[] = {
        {false, false, 'A', u"a"}, {true, false, 'A', u"A"}, {false, true, 'A', u"A"}, {true, true, 'A', u"a"},
        // Shift never reaches the translation: shift with 1 still types 1.
        {true, false, '1', u"1"},  {true, false, plat::VK_OEM_MINUS, u"-"}, {false, false, plat::VK_SPACE, u" "},
        {false, false, plat::VK_NUMPAD0 + 7, u"7"},
    };
    for (const auto& c : cases) {
        ZOR::ZC_INPUT input;
        // The state has to be set before the press, because keyDown picks the case from the caps
        // byte at that moment. Shift and caps lock together leave the byte 0 and type a small
        // letter.
        input.setCapsState(c.shift, c.caps);
        input.keyDown(c.code);
        EXPECT_EQ(typed(input), c.expected) << c.code << " shift " << c.shift << " caps " << c.caps;
        EXPECT_EQ(input.lastKey, c.code);
    }
}

TEST_F(TypedText, TheLayoutsOwnCharacterTakesTheCase) {
    ZOR::ZC_INPUT input;
    input.setCapsState(true, false);
    input.keyDown('A', U'\u0444');  // the key typing "ф" on a Russian layout
    EXPECT_EQ(typed(input), u"\u0424");
    input.setCapsState(false, false);
    // The character passed in wins over the key code, which alone would have typed 2.
    input.keyDown('2', U'\u00e9');  // "é" on the digit row of a French layout
    EXPECT_EQ(typed(input), u"\u00e9");
}

TEST_F(TypedText, ControlKeysTypeNothingButCountAsPresses) {
    for (int code : {8, 13, 16, 17, 20, 27, 35, 36, 37, 38, 39, 40, 45, 46}) {
        ZOR::ZC_INPUT input;
        // Q leaves a "q" in the text first, so an empty text afterwards shows that the second key
        // cleared it.
        input.keyDown('Q');
        input.keyDown(code);
        EXPECT_EQ(typed(input), u"") << code;
        EXPECT_EQ(input.lastKey, code);
        EXPECT_EQ(gLastHookCode, code);
    }
}

TEST_F(TypedText, AKeyWithoutCharacterLeavesNoEarlierCharacterBehind) {
    ZOR::ZC_INPUT input;
    input.keyDown('Q');
    input.keyDown(plat::VK_F1);
    EXPECT_EQ(typed(input), u"");
    input.keyDown('Q');
    // Mouse buttons go through keyDown like keys. The explicit 0 says that the press has no
    // character, yet its byte still counts.
    input.keyDown(plat::VK_LBUTTON, 0);
    EXPECT_EQ(typed(input), u"");
    EXPECT_EQ(input.lastKey, plat::VK_LBUTTON);
    EXPECT_EQ(input.keys[plat::VK_LBUTTON], 1);
}

TEST_F(TypedText, AgeingClearsTheLastKeyAndTheText) {
    ZOR::ZC_INPUT input;
    input.keyDown('W');
    EXPECT_EQ(gKeyDowns, 1);
    EXPECT_EQ(input.advanceFrame(), 0);
    // The last key and the text last only until the next ageing, while the byte of a held key goes
    // on counting.
    EXPECT_EQ(input.lastKey, 0);
    EXPECT_EQ(typed(input), u"");
}

TEST(Input, TheMousePositionIsSharedAndRemembersThePreviousOne) {
    {
        ZOR::ZC_INPUT input;
        // The constructor points the global at this object's own mouse field. The test stops here
        // if that fails, since the lines below read through the pointer.
        ASSERT_EQ(gMousePos, &input.mouse);
        input.moveMouse(10, 20);
        input.moveMouse(30, 40);
        EXPECT_EQ(gMousePos->x, 30);
        EXPECT_EQ(gMousePos->y, 40);
        // Only the position before the latest move is kept, so this is the first move's target and
        // not the starting point.
        EXPECT_EQ(input.previous.x, 10);
        EXPECT_EQ(input.previous.y, 20);
    }
    // The destructor resets the global, which would otherwise point into an object that is gone.
    EXPECT_EQ(gMousePos, nullptr);
}

}  // namespace
