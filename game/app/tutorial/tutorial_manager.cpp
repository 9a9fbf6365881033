/*
 * Leads the player through the step windows of each tutorial level. build loads the windows and
 * files their names under the level's name; showStep finds a window again by that name, hides the
 * step before it and opens the new one. showNextStep merely asks for the following index, so going
 * past the last step ends in hiding. currentWindow, currentTutorial and currentStep hold the
 * position that these calls share.
 */
#include "game/app/tutorial/tutorial_manager.h"

#include <algorithm>

#include "engine/core/text/conversions.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/screen_host.h"
#include "game/app/screens/screen_support.h"
#include "game/app/tutorial/tutorial_step.h"
#include "game/progress/pack_manager.h"
#include "game/progress/game_context.h"

gcTutorialManager& gcTutorialManager::instance() {
    static gcTutorialManager manager;
    return manager;
}

std::vector<std::string> filterTutorialWindows(const std::vector<std::string>& names, const std::string& postfix) {
    std::vector<std::string> kept;
    for (const std::string& name : names) {
        // Only the file's own name decides: a folder with "_" or "." in it
        // says nothing about the platform.
        const size_t blank = name.rfind(' ');
        const std::string file = blank == std::string::npos ? name : name.substr(blank + 1);
        // The postfix carries its own underscore: "step1_hd.xml" yields "_hd" and is kept for
        // exactly that postfix, while "step_big_hd.xml" yields "_big_hd". A name without an
        // underscore fits every edition.
        const size_t underscore = file.find('_');
        if (underscore == std::string::npos) {
            kept.push_back(name);
            continue;
        }
        const size_t point = file.find('.');
        const size_t end = point != std::string::npos && point > underscore ? point : file.size();
        if (file.compare(underscore, end - underscore, postfix) == 0)
            kept.push_back(name);
    }
    return kept;
}

bool gcTutorialManager::build(ZCPackManager* packs, ZCWindowManager* windowManager, const std::string& postfix) {
    windows = windowManager;
    if (!packs || !windows) return true;
    for (ZCPack& pack : packs->packList(PACK_GROUP_TUTORIAL)) {
        for (size_t i = 0; i < pack.levelCount(); ++i) {
            ZCLevel* level = pack.levelAt(i);
            if (!level) continue;
            std::vector<std::string> names;
            for (const std::string& resource : filterTutorialWindows(level->tutorialResources, postfix)) {
                auto* step = dynamic_cast<gcWindow_TutorialStep*>(windows->loadWindow(resource));
                // Ends the program, so step is not null below.
                if (!step) fatalLoadError(resource);
                names.push_back(step->name);
            }
            // A level whose windows were all filtered out gets no entry, and showStep then treats
            // it like an unknown name.
            if (!names.empty()) steps[level->property.getText("name")] = names;
        }
    }
    return true;
}

void gcTutorialManager::hideCurrentWindow() {
    if (currentWindow && windows) {
        // The pointers are compared because another open window could bear the same name.
        if (windows->findOpenWindow(currentWindow->name) == currentWindow) currentWindow->hide(1);
        // A step still waiting in the open queue would show after its level.
        auto& queue = windows->queue;
        const auto waiting = std::find(queue.begin(), queue.end(), currentWindow);
        // The entry at the front of the queue is left in place; only those behind it are taken
        // out.
        if (waiting != queue.end() && waiting != queue.begin()) queue.erase(waiting);
    }
    currentWindow = nullptr;
}

bool gcTutorialManager::showStep(const std::string& tutorialName, int index) {
    const auto found = steps.find(tutorialName);
    // A failed request leaves currentTutorial and currentStep alone: with 3 steps and step 2
    // showing, the next request asks for 3, hides the window and answers false, and currentStep
    // stays 2.
    if (found == steps.end() || index < 0 || index >= static_cast<int>(found->second.size()) || !windows) {
        hideCurrentWindow();
        return false;
    }
    auto* step = dynamic_cast<gcWindow_TutorialStep*>(windows->findWindow(found->second[size_t(index)]));
    if (!step) {
        hideCurrentWindow();
        return false;
    }
    // A window that is already current is not reopened; it only sends its messages again.
    if (step == currentWindow) {
        step->start();
    } else {
        hideCurrentWindow();
        if (step->isInStack())
            windows->openQueued(step->name);
        else
            windows->open(step->name, 0);
    }
    // Recorded after the hiding above, which clears currentWindow.
    currentWindow = step;
    currentTutorial = tutorialName;
    currentStep = index;
    return true;
}

bool gcTutorialManager::showNextStep() { return showStep(currentTutorial, currentStep + 1); }

void gcTutorialManager::hideStep() {
    hideCurrentWindow();
    currentTutorial.clear();
}

void gcTutorialManager::startGame() {
    ZCPack* first = nullptr;
    if (ZCGameContext* context = screenContext()) {
        ZCPackManager::Packs& ordinary = context->packManager.packList(PACK_GROUP_ORDINARY);
        // Only the first ordinary pack is looked at; when it has no levels, later packs are not
        // tried.
        if (!ordinary.empty() && ordinary.front().levelCount() > 0) first = &ordinary.front();
    }
    if (first) screenHost()->startLevel(first->firstLevel().property.getText("name"));
    hideStep();
    endFade(windows);
}
