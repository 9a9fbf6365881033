#pragma once
// Result codes shared across the engine and the game.

namespace ZOR {

enum : int {
    RC_OK = 1,
    RC_FAIL = -1,
    RC_NO_HANDLER = -108,     // a required hook is missing, or a file cannot be opened
    RC_STOP = -109,           // the engine is not running; a bot stops its list's pass
    RC_RESET = -110,          // the render device was reset; a package is already mounted
    RC_LOAD_FAIL = -112,      // start-up or loading failed; a sound stream cannot be opened
    RC_FINISHED = -113,       // a bot is finished; the exit code of a stopped thread
    RC_APP_EXIT_OK = 100500,  // normal end of the process (seen by Linux as 148)
    RC_APP_EXIT_FAIL = -100500,  // failed initialisation (seen as 108)
};

}  // namespace ZOR
