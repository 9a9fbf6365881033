/*
 * Checks how arguments become a property map, how programMain reaches the registered main hook,
 * which value a hook receives, and that a close request ends the process. Hooks and the parsed
 * options live in the globals gHooks and gCommandLine, so tests that fill them in this process
 * clear them again for the tests that follow. The exits run as death tests, in a child process, so
 * the test runner survives them.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/platform/message_pump.h"
#include "engine/core/property_map.h"
#include "engine/core/result_codes.h"

namespace {

// One command line and its expected result: texts are options stored with their value, switches
// are options stored as true, and absent lists keys that must not appear.
struct ParseCase {
    const char* name;
    std::vector<const char*> arguments;
    std::map<std::string, std::string> texts;
    std::vector<std::string> switches;
    std::vector<std::string> absent;
};

class CommandLineParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineParse, StoresOptionsByNameWithoutTheDash) {
    const ParseCase& c = GetParam();
    ZCPropertyMap map;
    ZOR::parseCommandLine(static_cast<int>(c.arguments.size()), c.arguments.data(), map);
    for (const auto& [key, text] : c.texts) {
        ASSERT_TRUE(map.has(key)) << key;
        EXPECT_EQ(map.getText(key), text) << key;
    }
    for (const std::string& key : c.switches) {
        ASSERT_TRUE(map.has(key)) << key;
        EXPECT_TRUE(map.getBool(key)) << key;
        EXPECT_EQ(map.getText(key), "1") << key;
    }
    for (const std::string& key : c.absent) EXPECT_FALSE(map.has(key)) << key;
}

// An option followed by another option is a switch: in the first case -a precedes -b and is stored
// as "1", while -b takes "x". The case name becomes part of the test name, so it must be unique
// and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineParse,
    ::testing::Values(
        ParseCase{"SwitchThenValue", {"/usr/bin/game", "-a", "-b", "x"}, {{"b", "x"}}, {"a"}, {"-a", "x", "/usr/bin/game"}},
        ParseCase{"BareWordsAreIgnored", {"game", "word", "-level", "3", "again"}, {{"level", "3"}}, {}, {"word", "again"}},
        // Nothing follows the last option: it is a switch.
        ParseCase{"TrailingOptionIsASwitch", {"game", "-x", "1", "-fullscreen"}, {{"x", "1"}}, {"fullscreen"}, {}},
        ParseCase{"LaterValueForTheSameName", {"game", "-x", "1", "-x", "2"}, {{"x", "2"}}, {}, {}},
        ParseCase{"OnlyTheProgram", {"game"}, {}, {}, {"game"}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

int gMainCalls = 0;

TEST(ProgramMain, ParsesTheCommandLineAndAnswersTheMainHook) {
    ZOR::registerAppMain([](intptr_t) {
        ++gMainCalls;
        // 77 comes back only if the options are already parsed when the hook runs, so it proves
        // the order inside programMain.
        return gCommandLine && gCommandLine->getText("mode") == "quiet" ? 77 : -1;
    });
    // registerAppMain is expected to fill the close slot as well, which is why both slots are
    // freed below.
    ASSERT_NE(gHooks[ZOR::HOOK_CLOSE], nullptr);
    EXPECT_EQ(gHooks[ZOR::HOOK_CLOSE]->function, &ZOR::exitOnClose);

    char program[] = "game";
    char option[] = "-mode";
    char value[] = "quiet";
    // Ends in a null pointer as a real argv does; the count of 3 leaves it out.
    char* argv[] = {program, option, value, nullptr};
    EXPECT_EQ(ZOR::programMain(3, argv), 77);
    EXPECT_EQ(gMainCalls, 1);

    ZOR::freeHook(ZOR::HOOK_MAIN);
    EXPECT_EQ(ZOR::programMain(1, argv), ZOR::RC_NO_HANDLER);
    ZOR::freeHook(ZOR::HOOK_CLOSE);
    delete gCommandLine;
    gCommandLine = nullptr;
}

// Click callbacks go through invokeHook: the object when there is one, else
// the record's user data; the key hooks always receive their code, 0 included.
TEST(Hooks, CallsGiveTheObjectTheUserDataOrTheCode) {
    auto echo = [](intptr_t value) { return static_cast<int>(value); };
    ZOR::ZS_HOOK* hook = ZOR::newHook(echo);
    hook->userData = 5;
    ZOR::ZS_HOOK empty;
    // A missing record and a record without a function are told apart: RC_NO_HANDLER for the
    // first, 0 for the second.
    EXPECT_EQ(ZOR::invokeHook(nullptr, 3), ZOR::RC_NO_HANDLER);
    EXPECT_EQ(ZOR::invokeHook(&empty, 3), 0);
    EXPECT_EQ(ZOR::invokeHook(hook, 3), 3);
    // An object of 0 counts as none, so the user data is passed instead.
    EXPECT_EQ(ZOR::invokeHook(hook, 0), 5);

    EXPECT_EQ(ZOR::callHook(ZOR::HOOK_ERROR), ZOR::RC_NO_HANDLER);
    EXPECT_EQ(ZOR::callKeyHook(ZOR::HOOK_KEY_DOWN, 13), ZOR::RC_NO_HANDLER);
    ZOR::setHook(ZOR::HOOK_KEY_DOWN, echo);
    gHooks[ZOR::HOOK_KEY_DOWN]->userData = 5;
    EXPECT_EQ(ZOR::callHook(ZOR::HOOK_KEY_DOWN), 5);
    EXPECT_EQ(ZOR::callKeyHook(ZOR::HOOK_KEY_DOWN, 13), 13);
    EXPECT_EQ(ZOR::callKeyHook(ZOR::HOOK_KEY_DOWN, 0), 0);
    gHooks[ZOR::HOOK_KEY_DOWN]->function = nullptr;
    EXPECT_EQ(ZOR::callKeyHook(ZOR::HOOK_KEY_DOWN, 13), 0);
    ZOR::freeHook(ZOR::HOOK_KEY_DOWN);
    delete hook;
}

// Linux keeps the low 8 bits of -100500: 108.
TEST(ExitOnCloseDeathTest, EndsTheProcessWithTheFailureCode) {
    EXPECT_EXIT(ZOR::exitOnClose(0), ::testing::ExitedWithCode(ZOR::RC_APP_EXIT_FAIL & 0xFF), "");
}

TEST(ExitOnCloseDeathTest, ACloseRequestBeforeTheGameTakesOverEndsTheProcess) {
    EXPECT_EXIT(
        {
            ZOR::registerAppMain([](intptr_t) { return 0; });
            SDL_InitSubSystem(SDL_INIT_EVENTS);
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            ZOR::pumpMessages();
            std::exit(0);
        },
        ::testing::ExitedWithCode(108), "");
}

}  // namespace
