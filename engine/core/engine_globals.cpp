/*
 * Defines the engine's shared object pointers, the hook table and the update delta, all null or
 * zero until start-up fills them.
 */
#include "engine/core/engine_globals.h"

ZOR::ZS_APP_STATE* gAppState = nullptr;
ZOR::ZC_INPUT* gInput = nullptr;
ZOR::ZC_MAIN_WINDOW* gMainWindow = nullptr;
ZOR::ZC_RENDERER* gRenderer = nullptr;
ZOR::ZC_FRAME_TIMER* gFrameTimer = nullptr;
ZOR::ZC_SOUND_SYSTEM* gSoundSystem = nullptr;
ZOR::ZC_RESOURCE_REPOSITORY* gRepository = nullptr;
ZCPropertyMap* gCommandLine = nullptr;
ZOR::ZS_HOOK* gHooks[ZOR::HOOK_COUNT] = {};
float gFrameDelta = 0.0f;
