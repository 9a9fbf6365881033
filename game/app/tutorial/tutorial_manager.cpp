#include "game/app/tutorial/tutorial_manager.h"

gcTutorialManager& gcTutorialManager::instance() {
    static gcTutorialManager manager;
    return manager;
}

bool gcTutorialManager::build(ZCPackManager*, ZCWindowManager* windowManager, const std::string&) {
    // The step files are read with the tutorial's own screens; until then
    // every tutorial has no steps.
    windows = windowManager;
    steps.clear();
    currentTutorial.clear();
    currentStep = -1;
    return true;
}

bool gcTutorialManager::showStep(const std::string& tutorialName, int index) {
    const auto found = steps.find(tutorialName);
    if (found == steps.end() || index < 0 || index >= static_cast<int>(found->second.size())) return false;
    currentTutorial = tutorialName;
    currentStep = index;
    return true;
}
