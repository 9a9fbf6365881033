#pragma once
// The tutorial's steps: for each tutorial level, by its name, the windows
// that show its steps one after another, and which step shows now. The
// windows belong to the window manager; the manager only points at them.
#include <map>
#include <string>
#include <vector>

class ZCPackManager;
class ZCWindowManager;
class gcWindow_TutorialStep;

class gcTutorialManager {
public:
    static gcTutorialManager& instance();

    // Loader thread: loads the step windows of every tutorial pack's levels
    // whose file names fit the edition's postfix, in the folders' sorted
    // order. A kept file that is no step window ends the program with the
    // loading-error box naming it. True.
    bool build(ZCPackManager* packs, ZCWindowManager* windows, const std::string& postfix);
    // Shows step `index` of the named tutorial. An unknown name or an index
    // past its steps hides the current step and shows none. True when a
    // step shows.
    bool showStep(const std::string& tutorialName, int index);
    // The step after the current one of the current tutorial.
    bool showNextStep();
    // Gameplay's close and the start-game transition: the current step hides
    // at once and is forgotten, and so is the tutorial.
    void hideStep();
    // The shown callback of the fade a step's start-game button opens: the
    // first ordinary level starts and the tutorial ends. With no ordinary
    // level nothing starts, but the step and the fade still go.
    void startGame();

    std::map<std::string, std::vector<std::string>> steps;  // tutorial name -> step window names
    std::string currentTutorial;
    int currentStep = 0;
    gcWindow_TutorialStep* currentWindow = nullptr;
    ZCWindowManager* windows = nullptr;

private:
    gcTutorialManager() = default;
    // Touches no window: at exit the window manager may have deleted them.
    ~gcTutorialManager() = default;
    void hideCurrentWindow();
};

// The names whose file part (after the blank of a resource name) has no "_",
// or whose part from its first "_" up to its first "." after it equals the
// postfix; in their order.
std::vector<std::string> filterTutorialWindows(const std::vector<std::string>& names, const std::string& postfix);
