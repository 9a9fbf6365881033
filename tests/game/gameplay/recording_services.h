/*
 * Stands in for the game services in tests and leaves a trace of what the code under test asked
 * for. Most calls add a word to one ordered list, so a test can check both what happened and in
 * which order; sounds go to a list of their own. The callbacks handed over are kept but not run,
 * so the test decides when a fade or a confirm window finishes. Answers about windows come from a
 * list the test fills in beforehand.
 */
#pragma once
// A fake of the game services for tests: it writes down every call.
#include <string>
#include <vector>

#include "game/gameplay/gameplay_services.h"

namespace gameplaytest {

// Writes down each call as a word ("heart", "save", "open:GP_Menu", ...).
class RecordingServices : public gcGameplayServices {
public:
    void loseHeart() override { calls.push_back("heart"); }
    void checkTrophies() override { calls.push_back("trophies"); }
    void onTrophyUnlocked(const std::string& trophy) override { calls.push_back("trophy:" + trophy); }
    void saveAll() override { calls.push_back("save"); }
    void leaveGameplay() override { calls.push_back("leave"); }
    void returnToLevelList() override { calls.push_back("level_list"); }
    void localizeLabels(ZOR::ZC_GUI_OBJECT*) override { calls.push_back("localize"); }
    void hideTutorialStep() override { calls.push_back("hide_step"); }
    void showTutorialStep(int step) override { calls.push_back("step:" + std::to_string(step)); }
    void showNextTutorialStep() override { calls.push_back("next_step"); }
    bool hasWindow(const std::string& name) override {
        for (const std::string& window : windows)
            if (window == name) return true;
        return false;
    }
    bool isWindowOpen(const std::string& name) override { return hasWindow(name); }
    // The request is noted even when the window is not in the list; a failed opening shows only in
    // the false it returns.
    bool openWindow(const std::string& name) override {
        calls.push_back("open:" + name);
        return hasWindow(name);
    }
    void openWindowQueued(const std::string& name) override { calls.push_back("queue:" + name); }
    void hideWindow(const std::string& name) override { calls.push_back("hide:" + name); }
    void onWindowShown(const std::string& name, Done done) override {
        calls.push_back("shown_callback:" + name);
        shown = done;
    }
    bool openConfirm(const std::string& name, float delay, Answer answerTo, Done closedTo,
                     const std::string& argument) override {
        // An argument goes in brackets and an empty one leaves no trace: the window shop gives
        // confirm:shop, and with the argument coins confirm:shop(coins).
        calls.push_back("confirm:" + name + (argument.empty() ? "" : "(" + argument + ")"));
        lastDelay = delay;
        answer = answerTo;
        closed = closedTo;
        return hasWindow(name);
    }
    void fadeTransition(Done done) override {
        calls.push_back("fade");
        fadeDone = done;
    }
    void setLevelResult(const std::string& window, const gcLevelResult& levelResult) override {
        calls.push_back("result:" + window);
        result = levelResult;
    }
    void playSound(const std::string& name) override { sounds.push_back(name); }
    float soundLength(const std::string&) override { return jingleLength; }
    // The fraction is dropped, so 70.9 gives music:70 and 0.5 gives music:0.
    void setMusicVolume(float volume) override { calls.push_back("music:" + std::to_string(int(volume))); }
    std::string productPrice(const std::string& product) override {
        return product == "second_chance" ? secondChancePrice : std::string();
    }
    void buyProduct(const std::string& product) override { calls.push_back("buy:" + product); }

    // The calls so far, joined by blanks; then forgotten.
    std::string take() {
        // Only the calls are forgotten here; the sounds, the stored callbacks and the last delay
        // stay until they are overwritten or cleared by the test.
        std::string text;
        for (const std::string& call : calls) text += (text.empty() ? "" : " ") + call;
        calls.clear();
        return text;
    }
    bool called(const std::string& call) const {
        for (const std::string& each : calls)
            if (each == call) return true;
        return false;
    }
    int soundCount(const std::string& name) const {
        int count = 0;
        for (const std::string& each : sounds) count += each == name;
        return count;
    }

    std::vector<std::string> calls;
    std::vector<std::string> sounds;
    std::vector<std::string> windows;  // the windows that exist
    Answer answer;
    Done closed;
    Done fadeDone;
    Done shown;
    // Negative until the first openConfirm, so a test can tell no confirm from one with a delay of
    // 0.
    float lastDelay = -1.0f;
    float jingleLength = 0.5f;
    std::string secondChancePrice;
    gcLevelResult result;
};

}  // namespace gameplaytest
