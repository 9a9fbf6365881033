#pragma once
// The tutorial's steps: for each tutorial level, by its name, the windows
// that show its steps one after another, and which step shows now.
#include <map>
#include <string>
#include <vector>

class ZCPackManager;
class ZCWindowManager;

class gcTutorialManager {
public:
    static gcTutorialManager& instance();

    // Collects the step windows of every tutorial pack's levels whose file
    // names fit the edition's postfix. True when it ran.
    bool build(ZCPackManager* packs, ZCWindowManager* windows, const std::string& postfix);
    // Shows step `index` of the named tutorial; an unknown name or an index
    // past its steps shows nothing. True when a step shows.
    bool showStep(const std::string& tutorialName, int index);

    std::map<std::string, std::vector<std::string>> steps;  // tutorial name -> step window names
    std::string currentTutorial;
    int currentStep = -1;
    ZCWindowManager* windows = nullptr;

private:
    gcTutorialManager() = default;
};
