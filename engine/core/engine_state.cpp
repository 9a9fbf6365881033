#include "engine/core/engine.h"

namespace ZOR {

ZS_APP_STATE* engineAppStateInit() {
    // One record for the whole process; its strings go when the process ends.
    // A fresh record also reads the clock into its loop timer.
    static ZS_APP_STATE record;
    record = ZS_APP_STATE();
    gInput = nullptr;
    gMainWindow = nullptr;
    gRenderer = nullptr;
    gFrameTimer = nullptr;
    gSoundSystem = nullptr;
    gRepository = nullptr;
    return &record;
}

}  // namespace ZOR
