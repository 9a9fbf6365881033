#pragma once
// Plays a text script of waits, actions and checks against the running game,
// for whole-program tests. Actions become SDL events on SDL's own queue, at
// most one per update step, so each takes a player's road: the pump, the input
// hooks, the window manager, the widgets and the board. The script is named by
// NONOGRAM_INPUT_SCRIPT; without it nothing here runs.
//
// Lines (one per line; blank lines and lines starting with '#' are skipped):
//   wait-open NAME [LIMIT]   wait-closed NAME [LIMIT]   wait-mode MODE [LIMIT]   wait SECONDS
//   click NAME ID   click-item NAME INDEX [ID]   click-cell ROW COL [right]
//   move X Y   press X Y [BUTTON]   release X Y [BUTTON]   key NAME   type TEXT
//   focus lost|gained   close
//   expect-open NAME   expect-not-open NAME   expect-label NAME ID TEXT   shot FILE
// Positions are logical (1024 by 768); BUTTON is 1 left (default), 2 right,
// 4 middle; LIMIT is in seconds (30 when absent). A click rests on its point
// before it presses, as a hand does: buttons notice the pointer only every
// tenth of a second.
#include <deque>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>

// What the script asks of the running game. The game object answers; tests
// answer with a fake. Everything is asked on the main thread.
class ZIScriptWorld {
public:
    virtual ~ZIScriptWorld() = default;
    // The names of the windows on the open stack, bottom first.
    virtual std::vector<std::string> openWindowNames() = 0;
    // Open and neither showing nor hiding.
    virtual bool isWindowSettled(const std::string& name) = 0;
    virtual int appMode() = 0;
    // Logical centres; false when the window, control, item or cell is not there.
    virtual bool controlCentre(const std::string& window, int id, float& x, float& y) = 0;
    virtual bool itemCentre(const std::string& window, int index, int id, float& x, float& y) = 0;
    virtual bool cellCentre(int row, int column, float& x, float& y) = 0;
    virtual bool labelText(const std::string& window, int id, std::string& utf8) = 0;
    // Writes the next drawn frame to `path` as a PNG.
    virtual void requestShot(const std::string& path) = 0;
};

struct ZS_SCRIPT_LINE {
    int number = 0;
    std::vector<std::string> words;
};

class ZCScriptPlayer {
public:
    explicit ZCScriptPlayer(ZIScriptWorld* world);

    // Reads the script; a file that cannot be read, or a line not understood,
    // is reported on standard error with its number and answers false.
    bool loadFile(const std::string& path);
    bool loadText(const std::string& text);

    // One update step: trace the windows that opened, push one pending event,
    // or go on with the script.
    void step(float delta);

    // Plays nothing and only asks the game to close (a script that failed to load).
    void refuse();

    bool isDone() const { return state_ == State::Done; }
    bool hasFailed() const { return state_ == State::Failed; }

    // Where shots go (NONOGRAM_SHOT_DIR); empty: the folder the game started in.
    std::string shotFolder;

private:
    enum class State { Running, Done, Failed };

    void traceOpenings();
    void finish();
    void runLine(const ZS_SCRIPT_LINE& line);
    bool waitIsOver(const ZS_SCRIPT_LINE& line);
    void succeed(const ZS_SCRIPT_LINE& line, const std::string& what);
    void fail(const ZS_SCRIPT_LINE& line, const std::string& why);
    bool shot(const std::string& file);

    void queue(const SDL_Event& event, float pauseBefore = 0.0f);
    void queueMove(float x, float y);
    void queueButton(float x, float y, int button, bool down);
    void queueClick(float x, float y, int button);
    bool queueKey(const std::string& name, bool shift);
    void queueText(const std::string& text);
    void queueWindowEvent(Uint8 what);
    void queueQuit();

    ZIScriptWorld* world_;
    std::vector<ZS_SCRIPT_LINE> lines_;
    size_t next_ = 0;
    State state_ = State::Running;
    bool waiting_ = false;
    float waited_ = 0.0f;
    std::deque<SDL_Event> pending_;
    // Time still to pass before the next pending event goes out.
    std::deque<float> pauses_;
    float paused_ = 0.0f;
    std::set<std::string> open_;
};

// The script named by NONOGRAM_INPUT_SCRIPT, or null when it is unset. A
// script that cannot be read is reported and asks the game to close.
ZCScriptPlayer* createScriptPlayerFromEnvironment(ZIScriptWorld* world);
