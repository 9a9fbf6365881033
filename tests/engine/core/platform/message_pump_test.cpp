/*
 * Queues synthetic SDL events, runs the pump, and checks what they become: entries in the global
 * input state, typed text, and hook calls. The fixture puts a recording function into six hook
 * slots, so the order and argument of the calls can be compared as strings. Queue, hooks, input
 * state and window are shared by the whole process, so setup starts from an empty log and queue
 * and teardown takes the globals down again. Nothing a helper pushes takes effect until the pump
 * runs.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/platform/input.h"
#include "engine/core/platform/main_window.h"
#include "engine/core/platform/message_pump.h"
#include "engine/core/platform/virtual_keys.h"

namespace {

// Every hook call, as "slot:argument".
std::vector<std::string> gCalls;

// The slot is a template parameter because a hook receives just one argument and could not tell
// which slot called it. A press of 'G' (71) in slot 16 is logged as "16:71".
template <int Slot>
int record(intptr_t argument) {
    gCalls.push_back(std::to_string(Slot) + ":" + std::to_string(argument));
    return 1;
}

class MessagePump : public ::testing::Test {
protected:
    void SetUp() override {
        gCalls.clear();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
        // Events already waiting would be pumped together with the test's own and add stray
        // entries to the log.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // SDL keeps one modifier state for the process, so a test must not inherit what the
        // previous one set.
        SDL_SetModState(KMOD_NUM);
        gInput = new ZOR::ZC_INPUT;
        ZOR::setHook(ZOR::HOOK_KEY_DOWN, record<ZOR::HOOK_KEY_DOWN>);
        ZOR::setHook(ZOR::HOOK_KEY_UP, record<ZOR::HOOK_KEY_UP>);
        ZOR::setHook(ZOR::HOOK_MOUSE_MOVE, record<ZOR::HOOK_MOUSE_MOVE>);
        ZOR::setHook(ZOR::HOOK_ACTIVATE, record<ZOR::HOOK_ACTIVATE>);
        ZOR::setHook(ZOR::HOOK_DEACTIVATE, record<ZOR::HOOK_DEACTIVATE>);
        ZOR::setHook(ZOR::HOOK_CLOSE, record<ZOR::HOOK_CLOSE>);
    }
    void TearDown() override {
        // Runs over the whole range from 1, not just the six slots filled in setup.
        for (int slot = 1; slot < ZOR::HOOK_COUNT; ++slot) ZOR::freeHook(static_cast<ZOR::HookSlot>(slot));
        delete gInput;
        gInput = nullptr;
        // Deleting null does nothing, so tests that create no window need no check.
        delete gMainWindow;
        gMainWindow = nullptr;
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }

    // The modifiers travel inside the event itself. SDL copies a pushed event into its queue, so
    // the local may go out of scope.
    static void key(Uint32 type, SDL_Scancode scancode, SDL_Keycode keycode, int mods = KMOD_NUM) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = keycode;
        event.key.keysym.mod = static_cast<Uint16>(mods);
        SDL_PushEvent(&event);
    }
    static void button(Uint32 type, Uint8 which) {
        SDL_Event event{};
        event.type = type;
        event.button.button = which;
        SDL_PushEvent(&event);
    }
    static void motion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        SDL_PushEvent(&event);
    }
    static void window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
    }
};

TEST_F(MessagePump, KeysReachTheInputStateAndTheHooks) {
    key(SDL_KEYDOWN, SDL_SCANCODE_G, SDLK_g, KMOD_LSHIFT | KMOD_NUM);
    key(SDL_KEYDOWN, SDL_SCANCODE_G, SDLK_g, KMOD_LSHIFT | KMOD_NUM);  // auto-repeat
    EXPECT_EQ(ZOR::pumpMessages(), 0);
    // Two presses without a release count up to 2, but the text holds one "G": a press replaces
    // the typed text instead of adding to it.
    EXPECT_EQ(gInput->keys['G'], 2);
    EXPECT_EQ(gInput->keys[ZOR::CAPS_BYTE], 1);
    EXPECT_EQ(std::u16string(gInput->typedText), u"G");
    EXPECT_EQ(gCalls, (std::vector<std::string>{"16:71", "16:71"}));

    gCalls.clear();
    key(SDL_KEYDOWN, SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_LSHIFT | KMOD_CAPS | KMOD_NUM);
    key(SDL_KEYUP, SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_LSHIFT | KMOD_CAPS | KMOD_NUM);
    ZOR::pumpMessages();
    EXPECT_EQ(gInput->keys[plat::VK_NUMPAD0 + 5], ZOR::KEY_RELEASED);
    // Shift alone gave 1 above; Shift together with Caps Lock gives 0, as the two cancel out.
    EXPECT_EQ(gInput->keys[ZOR::CAPS_BYTE], 0);
    EXPECT_EQ(std::u16string(gInput->typedText), u"5");
    EXPECT_EQ(gCalls, (std::vector<std::string>{"16:101", "12:101"}));
}

// A fast "Ab" across a Shift release: each key keeps the modifiers it was
// typed with, whatever SDL's state says when it is pumped.
TEST_F(MessagePump, QueuedKeysKeepTheirOwnModifiers) {
    // SDL's state is set to contradict the event both times. A pump that asked SDL instead of the
    // event would give "a" here and "B" below.
    SDL_SetModState(KMOD_NONE);
    key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT | KMOD_NUM);
    ZOR::pumpMessages();
    EXPECT_EQ(std::u16string(gInput->typedText), u"A");
    SDL_SetModState(static_cast<SDL_Keymod>(KMOD_LSHIFT | KMOD_NUM));
    key(SDL_KEYDOWN, SDL_SCANCODE_B, SDLK_b, KMOD_NUM);
    ZOR::pumpMessages();
    EXPECT_EQ(std::u16string(gInput->typedText), u"b");
}

TEST_F(MessagePump, ButtonsAreCodesOneTwoAndFour) {
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1);  // not one of the game's
    ZOR::pumpMessages();
    // The middle button is 4, not 3. The extra button leaves no entry in the log and does not
    // touch lastKey, which stays at 4.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"16:1", "16:2", "12:2", "16:4"}));
    EXPECT_EQ(gInput->keys[1], 1);
    EXPECT_EQ(gInput->keys[2], ZOR::KEY_RELEASED);
    EXPECT_EQ(gInput->lastKey, 4);
}

TEST_F(MessagePump, MouseMovesMapThroughTheLetterboxInScaledFullscreen) {
    gMainWindow = new ZOR::ZC_MAIN_WINDOW;
    motion(300, 200);
    ZOR::pumpMessages();
    EXPECT_EQ(gInput->mouse.x, 300) << "windowed: client pixels as they are";
    EXPECT_EQ(gInput->mouse.y, 200);

    gMainWindow->fullscreen = true;
    gMainWindow->desktopScaling = true;
    gMainWindow->scale = 1.40625f;
    gMainWindow->offsetX = 240.0f;
    gMainWindow->offsetY = 0.0f;
    // The bar on the left is taken off before dividing by the scale: (1679 - 240) / 1.40625 =
    // 1023.3 and 1079 / 1.40625 = 767.3, cut to 1023 and 767.
    motion(1679, 1079);
    ZOR::pumpMessages();
    EXPECT_EQ(gInput->mouse.x, 1023);
    EXPECT_EQ(gInput->mouse.y, 767);
    // The position before the latest move is kept, already in game coordinates.
    EXPECT_EQ(gInput->previous.x, 300);
    EXPECT_EQ(gInput->previous.y, 200);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"15:0", "15:0"}));
}

TEST_F(MessagePump, FocusAndCloseRequestsCallTheirHooksOnce) {
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    window(SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;  // what SIGTERM becomes
    SDL_PushEvent(&quit);
    window(SDL_WINDOWEVENT_MOVED);
    ZOR::pumpMessages();
    // A window close and an application quit both arrive in slot 10, hence two entries; the move
    // of the window calls no hook.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"13:0", "14:0", "10:0", "10:0"}));
}

}  // namespace
