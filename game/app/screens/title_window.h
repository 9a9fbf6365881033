#pragma once
// The title screen: play, options and exit, with the greeting banner above it.
#include "engine/scene/windows/window.h"

inline constexpr const char* kTitleWindowType = "GG_WINDOW_TITLE";

class gcWindow_Title : public ZCWindow {
public:
    enum : int { ID_PLAY = 1, ID_OPTIONS = 2, ID_EXIT = 3 };

    void onGuiEvent(int id) override;
    void onShowBegin() override;
    void onHideBegin() override;

    // Fades into the game: the title goes and the pack screen comes.
    void playTransition();

private:
    static void fadeCovered(void* self);
    static void exitAnswered(void* self, int answer);
    static void nameForPlay(void* self, bool ok, const ZOR::WString& name);
    static void nameForOptions(void* self, bool ok, const ZOR::WString& name);
};
