#pragma once
// The running game as the input script sees it: the window manager's open
// stack, the application mode, the running board and the drawn frame. The
// frame hook steps the script at the start of each frame and hands it the
// frame once everything is drawn.
#include <string>

#include "game/app/script_player.h"

class ZCWindow;
class ZCWindowManager;

class ZCGameScriptWorld : public ZIScriptWorld {
public:
    std::vector<std::string> openWindowNames() override;
    bool isWindowSettled(const std::string& name) override;
    int appMode() override;
    bool controlCentre(const std::string& window, int id, float& x, float& y) override;
    bool itemCentre(const std::string& window, int index, int id, float& x, float& y) override;
    bool cellCentre(int row, int column, float& x, float& y) override;
    bool labelText(const std::string& window, int id, std::string& utf8) override;
    void requestShot(const std::string& path) override;

    // Writes the shot asked for, from the frame just drawn.
    void frameDrawn();

private:
    ZCWindowManager* windows() const;
    ZCWindow* openWindow(const std::string& name) const;

    std::string shotPath_;
};

// The frame hook's two calls. Without NONOGRAM_INPUT_SCRIPT both do nothing.
void stepInputScript(float delta);
void finishScriptFrame();
// At shut-down: the player and its world go.
void endInputScript();

// The one world of the running program (created with the script).
ZCGameScriptWorld* scriptWorld();

// The current frame as a PNG file; false when it cannot be read or written.
bool writeFrameAsPng(const std::string& path);
