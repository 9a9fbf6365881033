#pragma once
// The engine's objects live behind these global pointers from engineInit to
// engineShutdown; all of them are null outside that span.
#include <cstdint>

class ZCPropertyMap;

namespace ZOR {

struct ZS_APP_STATE;
struct ZS_HOOK;
class ZC_INPUT;
class ZC_MAIN_WINDOW;
class ZC_RENDERER;
class ZC_FRAME_TIMER;
class ZC_SOUND_SYSTEM;
class ZC_RESOURCE_REPOSITORY;

// Hook slots, 1 to 16.
enum HookSlot : int {
    HOOK_ERROR = 1,
    HOOK_DEVICE_RESET = 2,
    HOOK_STEP = 3,
    HOOK_RELEASE_RESOURCE = 4,
    HOOK_START = 5,
    HOOK_UPDATE = 6,
    HOOK_SHUTDOWN = 7,
    HOOK_FRAME = 8,
    HOOK_INIT = 9,
    HOOK_CLOSE = 10,
    HOOK_MAIN = 11,
    HOOK_KEY_UP = 12,
    HOOK_DEACTIVATE = 13,
    HOOK_ACTIVATE = 14,
    HOOK_MOUSE_MOVE = 15,
    HOOK_KEY_DOWN = 16,
    HOOK_COUNT = 17,  // slot 0 is unused
};

using HookFunction = int (*)(intptr_t);

}  // namespace ZOR

extern ZOR::ZS_APP_STATE* gAppState;
extern ZOR::ZC_INPUT* gInput;
extern ZOR::ZC_MAIN_WINDOW* gMainWindow;
extern ZOR::ZC_RENDERER* gRenderer;
extern ZOR::ZC_FRAME_TIMER* gFrameTimer;
extern ZOR::ZC_SOUND_SYSTEM* gSoundSystem;
extern ZOR::ZC_RESOURCE_REPOSITORY* gRepository;
extern ZCPropertyMap* gCommandLine;
extern ZOR::ZS_HOOK* gHooks[ZOR::HOOK_COUNT];

// The delta of the current update step, in seconds.
extern float gFrameDelta;
