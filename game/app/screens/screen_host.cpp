/*
 * Passes the screens' requests on to the game object. The adapter looks the game up at the moment
 * of each call, so a request made while there is none is dropped, and the methods with a result
 * answer false or null instead. Callers go through screenHost(), which starts out at the adapter
 * and can be pointed elsewhere and back with setScreenHost().
 */
#include "game/app/screens/screen_host.h"

#include "game/app/game.h"

namespace {

// The game object as the screens' host, found anew at each call: it is made
// by the configuration's start-up, after the windows' types are known.
class gcGameScreenHost : public gcScreenHost {
public:
    void startGame() override
    {
        if (gcGame* game = gcGame::fromContext())
            game->startGame();
    }
    void showLevels(bool immediately) override
    {
        if (gcGame* game = gcGame::fromContext())
            game->showLevels(immediately);
    }
    void showTrophies() override
    {
        if (gcGame* game = gcGame::fromContext())
            game->showTrophies();
    }
    void showTutorials() override
    {
        if (gcGame* game = gcGame::fromContext())
            game->showTutorials();
    }
    void closeMenuBars() override
    {
        if (gcGame* game = gcGame::fromContext())
            game->closeMenuBars();
    }
    void closeLevelScreens(void* target, void (*completion)(void* target)) override
    {
        if (gcGame* game = gcGame::fromContext())
            game->closeLevelScreens(target, completion);
    }
    bool startLevel(const std::string& levelKey) override
    {
        gcGame* game = gcGame::fromContext();
        // False stands both for no game yet and for a level the game did not start, so the caller
        // cannot tell the two apart.
        return game && game->startLevel(levelKey);
    }
    gcPlayer* addPlayer(const ZOR::WString& name) override
    {
        gcGame* game = gcGame::fromContext();
        return game ? game->addPlayer(name) : nullptr;
    }
    void saveAll() override
    {
        if (gcGame* game = gcGame::fromContext())
            game->saveAll();
    }
    void showInterstitial(const std::string& placement) override
    {
        if (gcGame* game = gcGame::fromContext())
            game->showInterstitial(placement);
    }
    ZCInAppStore* inAppStore() override
    {
        gcGame* game = gcGame::fromContext();
        return game ? game->inAppStore : nullptr;
    }
    ZCAdRegistry* adRegistry() override
    {
        gcGame* game = gcGame::fromContext();
        return game ? game->adRegistry : nullptr;
    }
};

gcGameScreenHost gGameHost;
gcScreenHost* gHost = &gGameHost;

}  // namespace

gcScreenHost* screenHost() { return gHost; }

// The pointer is borrowed: a host set here must stay alive until another one replaces it. Because
// null is turned into the adapter, screenHost() does not return null.
void setScreenHost(gcScreenHost* host) { gHost = host ? host : &gGameHost; }
