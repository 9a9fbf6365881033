#pragma once
// What the level screens and the tutorial read of the game's state: the
// current profile, pack and level, the edition's switches, the strings and
// the event hub, all through the settings' game context. Each answers null
// or 0 while there is no context.
#include <string>

#include "engine/core/types.h"
#include "engine/scene/events/closure.h"

namespace ZOR {
class ZC_EVENT_DISPATCHER;
class ZC_GUI_OBJECT;
}

class ZCLevel;
class ZCPack;
class ZCWindow;
class ZCWindowManager;
class gcPlayer;

gcPlayer* screenPlayer();
ZCPack* screenPack();
// The current pack's current level.
ZCLevel* screenLevel();
bool screenInTutorialPack();
int screenEditionInt(const std::string& key);
ZOR::ZC_EVENT_DISPATCHER* screenEventHub();
// The string table's text for the key; the key itself without a table.
ZOR::WString screenLocalised(const std::string& key);

// The window's control of that id when it is a text label, else null.
ZOR::ZC_GUI_OBJECT* windowLabel(ZCWindow* window, int id);
// Skipped when the window has no text label of that id.
void setWindowLabel(ZCWindow* window, int id, const ZOR::WString& text);
// The label's file text becomes `format` the first time; every call writes
// the format with the number. The formatter is typed, so a format from the
// strings with "%s" or more conversions cannot read what it was not given.
void fillLevelNumber(ZCWindow* window, int id, ZOR::WString& format, int number);

// Opens "Fade_Transition" animated and runs `done` once it covers the screen;
// without that window `done` runs at once.
void fadeThen(ZCWindowManager* manager, Closure<void()> done);
// Hides "Fade_Transition" animated when it is open and clears its callback.
void endFade(ZCWindowManager* manager);
// Opens the confirmation animated with `answer` hearing it (1 yes, 0 no and
// cancel). False, opening nothing, when no confirmation has that name.
bool askConfirm(ZCWindowManager* manager, const std::string& name, Closure<void(int)> answer);
