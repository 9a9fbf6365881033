#pragma once
// What the running level needs from outside the board: the game object
// (hearts, trophies, saving, leaving gameplay), the tutorial manager, the
// windows by name, the sounds and the in-app store. The game object
// implements it; gameplay and its controls hold a pointer that may be null
// (then nothing outside happens).
#include <string>

#include "engine/scene/events/closure.h"

namespace ZOR {
class ZC_GUI_OBJECT;
}

// What a finish window shows of the level just won.
struct gcLevelResult {
    float time = 0.0f;
    int errors = 0;
    int hintsUsed = 0;
    int money = 0;
};

class gcGameplayServices {
public:
    using Answer = Closure<void(int)>;  // a confirmation's answer: yes 1, no -1, cancel 0
    using Done = Closure<void()>;

    virtual ~gcGameplayServices() = default;

    // --- the game object
    // Takes a heart when the edition has hearts and the level is no tutorial.
    virtual void loseHeart() = 0;
    // The trophy checks that follow a level.
    virtual void checkTrophies() = 0;
    virtual void onTrophyUnlocked(const std::string& trophy) = 0;
    virtual void saveAll() = 0;
    virtual void leaveGameplay() = 0;
    // Leaves the level for the list it was started from: the pack's levels,
    // or the tutorials.
    virtual void returnToLevelList() = 0;
    // Every label of a control's widget tree takes its localised text.
    virtual void localizeLabels(ZOR::ZC_GUI_OBJECT* tree) = 0;

    // --- the tutorial manager
    // Hides the current step's window and forgets the step and the tutorial.
    virtual void hideTutorialStep() = 0;
    virtual void showTutorialStep(int step) = 0;
    virtual void showNextTutorialStep() = 0;

    // --- windows, by name
    virtual bool hasWindow(const std::string& name) = 0;
    virtual bool isWindowOpen(const std::string& name) = 0;
    // True when the manager answered the window.
    virtual bool openWindow(const std::string& name) = 0;
    // At once when the open queue is empty; appended to it in every case.
    virtual void openWindowQueued(const std::string& name) = 0;
    virtual void hideWindow(const std::string& name) = 0;
    // `shown` runs once when the window's opening animation has ended.
    virtual void onWindowShown(const std::string& name, Done shown) = 0;
    // A confirmation shown after `delay` seconds; its answer goes to `answer`,
    // its closing to `closed`. `argument` fills its message's one field.
    // False when there is no such window.
    virtual bool openConfirm(const std::string& name, float delay, Answer answer, Done closed,
                             const std::string& argument) = 0;
    // "Fade_Transition": `done` runs when it has covered the screen; the
    // window then hides.
    virtual void fadeTransition(Done done) = 0;
    virtual void setLevelResult(const std::string& window, const gcLevelResult& result) = 0;

    // --- sounds
    // The entry of the group "sounds".
    virtual void playSound(const std::string& name) = 0;
    // Seconds; 0 when the sound is missing.
    virtual float soundLength(const std::string& name) = 0;
    virtual void setMusicVolume(float volume) = 0;

    // --- the in-app store
    // The product's price as shown, or empty when the catalogue has no such product.
    virtual std::string productPrice(const std::string& product) = 0;
    virtual void buyProduct(const std::string& product) = 0;
};
