// What the running level asks of the game object: hearts, trophies, saving,
// the tutorial's steps, windows by name, sounds and the in-app store.
#include "engine/core/sound/sound.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/windows/window.h"
#include "engine/scene/windows/window_confirm.h"
#include "game/app/game.h"
#include "game/app/localize_labels.h"
#include "game/app/screens/game_finish.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/progress/purchase_wrapper.h"

// The leading :: picks the free function; without it the name would resolve to this method and
// recurse without end.
void gcGame::localizeLabels(ZOR::ZC_GUI_OBJECT* tree) { ::localizeLabels(tree); }

void gcGame::hideTutorialStep() { gcTutorialManager::instance().hideStep(); }

// The caller picks only the step; it is shown from whichever tutorial the manager holds as
// current.
void gcGame::showTutorialStep(int step) {
    gcTutorialManager& tutorial = gcTutorialManager::instance();
    tutorial.showStep(tutorial.currentTutorial, step);
}

void gcGame::showNextTutorialStep() { gcTutorialManager::instance().showNextStep(); }

// Looks the window up without opening it, which lets openConfirm refuse an unknown name before it
// queues anything.
bool gcGame::hasWindow(const std::string& name) { return context->windowManager.findWindow(name) != nullptr; }

bool gcGame::isWindowOpen(const std::string& name) { return context->windowManager.findOpenWindow(name) != nullptr; }

bool gcGame::openWindow(const std::string& name) { return context->windowManager.open(name, 0) != nullptr; }

void gcGame::openWindowQueued(const std::string& name) { openQueuedIfExists(name); }

void gcGame::hideWindow(const std::string& name) { hideIfOpen(name, 0); }

// Runs shown once, when the named window has finished appearing. This takes over the window's
// onShownCallback, and a second request for the same window replaces the first. For an unknown
// window shown is dropped and never runs.
void gcGame::onWindowShown(const std::string& name, Done shown) {
    ZCWindow* window = context->windowManager.findWindow(name);
    if (!window) return;
    mShownOnce[window] = shown;
    window->onShownCallback.userData = this;
    window->onShownCallback.function = [](void* self) {
        auto* game = static_cast<gcGame*>(self);
        // The window that just showed is the one whose callback points here
        // and that is shown now; each runs once.
        for (auto it = game->mShownOnce.begin(); it != game->mShownOnce.end();) {
            ZCWindow* window = it->first;
            // The callback receives the game but not the window, so the entries are searched: if
            // one registered window is still animating and another is fully shown, the first is
            // passed over and the second one's callback runs.
            if (!window->isShown() || window->isAnimating()) {
                ++it;
                continue;
            }
            const Done done = it->second;
            // The entry and the window's callback are cleared before done runs, so done may
            // register the same window again without losing the new request.
            it = game->mShownOnce.erase(it);
            window->onShownCallback = {};
            if (done) done();
            return;
        }
    };
}

// True means the confirm was accepted, not that it is on screen. With a delay of 0.5 and
// showDueConfirms calls of 0.2, the remainder goes 0.3, 0.1, -0.1 and the window opens on the
// third call.
bool gcGame::openConfirm(const std::string& name, float delay, Answer answer, Done closed, const std::string& argument) {
    if (!hasWindow(name)) return false;
    mPendingConfirms.push_back(PendingConfirm{name, delay, answer, closed, argument});
    // A delta of zero opens this entry at once without ageing the others: one with 0.5 left keeps
    // its 0.5.
    if (delay <= 0.0f) showDueConfirms(0.0f);
    return true;
}

void gcGame::showDueConfirms(float delta) {
    for (size_t i = 0; i < mPendingConfirms.size();) {
        PendingConfirm& pending = mPendingConfirms[i];
        pending.delay -= delta;
        if (pending.delay > 0.0f) {
            ++i;
            continue;
        }
        // Copied because the erase below invalidates the reference. The erase also moves the next
        // entry into slot i, which is why i does not advance here.
        const PendingConfirm due = pending;
        mPendingConfirms.erase(mPendingConfirms.begin() + static_cast<long>(i));
        ZCWindow* window = context->windowManager.open(due.name, 0);
        if (!window) continue;
        // Only a ZCWindow_Confirm gets the answer and the message argument; another kind of window
        // still gets the closed callback below.
        if (auto* confirm = dynamic_cast<ZCWindow_Confirm*>(window)) {
            confirm->onOwnerAnswer.userData = due.answer.userData;
            confirm->onOwnerAnswer.function = due.answer.function;
            if (!due.argument.empty()) {
                const ZOR::WString field = utf8ToWide(due.argument);
                confirm->setMessage({FormatArg(field)});
            }
        }
        window->onHiddenCallback = due.closed;
    }
}

// Opens the fade window, and once it is shown hides it and runs done. If there is no such window,
// done runs at once, so the caller's next step is not lost.
void gcGame::fadeTransition(Done done) {
    ZCWindow* fade = context->windowManager.findWindow("Fade_Transition");
    if (!fade) {
        if (done) done();
        return;
    }
    mFadeDone = done;
    context->windowManager.open("Fade_Transition", 0);
    fade->onShownCallback.userData = this;
    fade->onShownCallback.function = [](void* self) {
        auto* game = static_cast<gcGame*>(self);
        ZCWindow* window = game->context->windowManager.findWindow("Fade_Transition");
        if (window) {
            window->onShownCallback = {};
            window->hide(0);
        }
        // Taken out and cleared before the call, so finished can start another fade without its
        // new callback being wiped.
        const Done finished = game->mFadeDone;
        game->mFadeDone = {};
        if (finished) finished();
    };
}

// The result is stored under the window's name even if that window is missing or is no
// gcWindow_GameFinish; an existing finish window also receives it immediately.
void gcGame::setLevelResult(const std::string& window, const gcLevelResult& result) {
    levelResults[window] = result;
    if (auto* finish = dynamic_cast<gcWindow_GameFinish*>(context->windowManager.findWindow(window)))
        finish->setResult(result);
}

void gcGame::playSound(const std::string& name) { context->soundLibrary.play(name); }

// Gives 0 when the group, the entry or its loaded sound is missing, so a caller waiting for that
// length does not wait at all.
float gcGame::soundLength(const std::string& name) {
    ZOR::ZC_SOUND_GROUP* sounds = context->soundLibrary.findGroup("sounds");
    ZOR::ZC_SOUND_ENTRY* entry = sounds ? sounds->findEntry(name) : nullptr;
    return entry && entry->sound ? entry->sound->lengthSeconds() : 0.0f;
}

void gcGame::setMusicVolume(float volume) {
    if (ZOR::ZC_SOUND_GROUP* music = context->soundLibrary.findGroup("music")) music->setVolume(volume);
}

// An empty string means there is no price to show: no store, an unknown product, or one not marked
// valid.
std::string gcGame::productPrice(const std::string& product) {
    const ZCInAppProduct* found = inAppStore ? inAppStore->findByName(product) : nullptr;
    return found && found->valid ? found->price : std::string();
}

// The lookup goes by name, but the purchase is made with the product_id found there. Without a
// store, a match or a wrapper nothing happens.
void gcGame::buyProduct(const std::string& product) {
    const ZCInAppProduct* found = inAppStore ? inAppStore->findByName(product) : nullptr;
    if (found && inAppStore->wrapper) inAppStore->wrapper->purchase(found->product_id);
}
