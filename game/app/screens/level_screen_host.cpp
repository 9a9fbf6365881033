// The game object as the level screens' host: every call goes to the game
// object of the configuration's context, and is skipped while there is none.
#include "game/app/screens/level_screen_host.h"

#include "game/app/game.h"

namespace {

class gcGameLevelScreenHost : public gcLevelScreenHost {
public:
    void routeCommand(const std::string& command) override {
        if (gcGame* game = gcGame::fromContext()) game->command(command);
    }
    void loseHeart() override {
        if (gcGame* game = gcGame::fromContext()) game->loseHeart();
    }
};

gcGameLevelScreenHost gameHost;

}  // namespace

gcLevelScreenHost* gLevelScreenHost = &gameHost;

void sendScreenCommand(const std::string& command) {
    if (gLevelScreenHost) gLevelScreenHost->routeCommand(command);
}
