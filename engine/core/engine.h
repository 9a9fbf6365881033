#pragma once
// The spine of the process: the application state, start-up, the paced main
// loop and shut-down. The game fills the hook table and calls engineInit and
// engineRun; the engine calls the game only through the hooks.
#include <cstdint>
#include <string>

#include "engine/core/engine_globals.h"
#include "engine/core/frame_timer.h"
#include "engine/core/hooks.h"
#include "engine/core/threads.h"

class ZCPropertyMap;

namespace ZOR {

struct ZS_APP_STATE {
    bool fullscreen = false;
    bool desktopScaling = false;  // in fullscreen, scale the picture to the desktop with bars
    bool running = false;         // clearing it ends the loop after the current step
    std::string title = "DraVENT Game";
    std::string name = "DraVENT";
    int desktopWidth = 0;
    int desktopHeight = 0;
    int width = 1024;   // the logical size of the picture
    int height = 768;
    int maxFps = 60;    // 0: no limit
    int maxUps = 0;     // 0: no limit
    float drawAccumulator = 0.0f;    // seconds counted by the draw pacing in this one-second window
    float updateAccumulator = 0.0f;  // seconds counted by the update pacing in this one-second window
    ZC_FRAME_TIMER loopTimer;        // the clock of the update pacing
    int frameCount = 0;              // frames drawn in this window
    int updateCount = 0;             // update steps run in this window
    ZS_THREAD* soundThread = nullptr;
    // An update step ran since the last draw step. A frame is drawn only
    // then: the game advances by the update's delta in every drawn frame, so
    // drawing twice for one update would run its clock fast.
    bool updatePending = false;
    // The deltas of updates whose frames were not drawn. The next drawn
    // frame hands them to the game with its own delta, so that skipping a
    // frame does not stop the game's clock for that time.
    float undrawnSeconds = 0.0f;
};

// Gives the process's record its initial values, reads the clock into the
// loop timer and clears the engine's object pointers (not gAppState or
// gCommandLine). Answers the record.
ZS_APP_STATE* engineAppStateInit();

// Puts appMain into the main slot and exitOnClose into the close slot; the
// game calls it during static start-up, before main.
void registerAppMain(HookFunction appMain);
// Ends the process at once with -100500.
[[noreturn]] int exitOnClose(intptr_t userData);

// Builds gCommandLine from the arguments and answers the main hook's answer
// (-108 without one), the process exit code.
int programMain(int argc, char** argv);
// "-name value" stores the text, "-name" followed by another option or by
// nothing stores true; words before the first option are ignored, as the
// first argument (the program's path) usually is.
void parseCommandLine(int argc, const char* const* argv, ZCPropertyMap& map);

// Creates the engine objects in order and answers the init hook's answer;
// -1 when the window or its OpenGL context cannot be made (after a box).
int engineInit(const char* title);
void engineRun();
int engineUpdateStep();
void engineDrawStep();
int engineStepOnce(intptr_t userData);
void engineSetFullscreen(bool fullscreen);
int engineShutdown();

int releaseResourceHook(intptr_t loadedObject);
// The sound-streaming thread's body: until it is asked to stop, every 10 ms
// it runs each sound's stream step under gSoundLock.
int soundStreamThread(intptr_t unused);

}  // namespace ZOR
