#pragma once
// The screen from start-up until the game's data is loaded: a background,
// the logo and a spinner under a row of full-screen splashes that each stay
// a while and fade out on a plain back colour. The worker thread loads the
// game meanwhile; once it has ended, every splash has gone and the window
// "Fade_Transition" has appeared, the screen reports that it is done.
#include <vector>

#include "engine/core/render/animation.h"
#include "engine/core/render/sprite.h"
#include "engine/scene/bots/bot_list.h"
#include "engine/scene/loader/loader.h"

namespace ZOR {
class ZC_QUAD;
struct ZS_TEXTURE;
}  // namespace ZOR

class ZCWindowManager;

class gcLoaderScreen : public ZOR::ZC_LOADER {
public:
    static constexpr const char* kDescription = "data/share/main/other screen_loading.xml";
    static constexpr const char* kTransitionWindow = "Fade_Transition";

    // Reads the description; the worker is loaderThreadMain. The windows
    // come from the manager (the game context's when none is given).
    explicit gcLoaderScreen(ZCWindowManager* windows = nullptr);
    ~gcLoaderScreen() override;

    // Starts the worker and the spinner.
    void start() override;
    // Loader ended, every splash shown and the transition has appeared.
    bool isLoaded() override;
    void draw() override;
    void update() override;

    // Fades the current splash out; false when there is none.
    bool nextSplash();
    // A key or button: the current splash goes at once.
    void skipSplash();
    // The worker has returned and its thread is joined; only then may the
    // main thread touch what it built.
    bool workerEnded();
    // Asks a running worker to stop between its steps and waits for it; the
    // screen's own pictures go through the repository the worker uses.
    void stopWorker();
    // The worker's answer; meaningful once workerEnded.
    int workerResult() const { return mWorkerResult; }

    static void onTransitionDone(void* self);

    ZOR::G_SPRITE background;
    ZOR::G_SPRITE logo;
    ZOR::G_ANIMATION animation;
    float timeFade = 0.2f;
    float timePerSplash = 2.0f;
    ZOR::G_SPRITE backColorSprite;
    bool hasBackColor = false;
    std::vector<ZOR::ZC_QUAD*> splashes;  // owned, in file order
    bool done = false;
    int splashIndex = 0;
    float splashTimer = 0.0f;
    ZOR::ZC_BOT_LIST bots;

private:
    void readDescription();
    void makeBackColor(ZOR::ZS_COLOR color);
    void addSplash(const pugi::xml_node& node);
    int splashCount() const { return static_cast<int>(splashes.size()); }
    // The alpha byte of the splash's colour, in place (0xAA000000).
    ZOR::ZS_COLOR splashAlpha(int index) const;

    ZCWindowManager* mWindows;
    ZOR::ZS_TEXTURE* mBackTexture = nullptr;
    ZOR::ZS_COLOR mBackColor = 0;
    bool mWorkerEnded = false;
    int mWorkerResult = 0;
};

// The worker: sets the game up and preloads its menus, reporting 10, 40 and
// 100. 1, or -112 when setup failed or was asked to stop.
int loaderThreadMain(ZOR::ZC_LOADER* loader);
