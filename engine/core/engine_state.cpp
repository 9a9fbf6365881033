#include "engine/core/engine.h"

namespace ZOR {

ZS_APP_STATE* engineAppStateInit() {
    // One record for the whole process; its strings go when the process ends.
    static ZS_APP_STATE record;
    record = ZS_APP_STATE();
    record.loopTimer = ZC_FRAME_TIMER();
    gInput = nullptr;
    gMainWindow = nullptr;
    gRenderer = nullptr;
    gFrameTimer = nullptr;
    gSoundSystem = nullptr;
    gRepository = nullptr;
    return &record;
}

}  // namespace ZOR
