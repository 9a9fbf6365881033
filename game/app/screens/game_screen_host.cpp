// The game object as the screens' host: every call goes to the game object
// of the configuration's context, and is skipped while there is none.
#include "game/app/game.h"
#include "game/app/screens/screen_host.h"

namespace {

class gcGameScreenHost : public gcScreenHost {
public:
    void routeCommand(const std::string& command) override {
        if (gcGame* game = gcGame::fromContext()) game->command(command);
    }
    bool startLevel(const std::string& levelKey) override {
        gcGame* game = gcGame::fromContext();
        return game && game->startLevel(levelKey);
    }
    void loseHeart() override {
        if (gcGame* game = gcGame::fromContext()) game->loseHeart();
    }
    void showLevels(bool immediately) override {
        if (gcGame* game = gcGame::fromContext()) game->showLevels(immediately);
    }
    void showTutorials() override {
        if (gcGame* game = gcGame::fromContext()) game->showTutorials();
    }
    void startGame() override {
        if (gcGame* game = gcGame::fromContext()) game->startGame();
    }
    void showInterstitial(const std::string& placement) override {
        if (gcGame* game = gcGame::fromContext()) game->showInterstitial(placement);
    }
};

gcGameScreenHost gameHost;

}  // namespace

gcScreenHost* gScreenHost = &gameHost;
