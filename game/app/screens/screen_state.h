#pragma once
// What the level screens and the tutorial share beyond the menus' helpers
// (screen_support.h): the edition's switches, the event hub, the labels they
// fill and the confirmations they ask.
#include <string>

#include "engine/core/types.h"
#include "engine/scene/events/closure.h"

namespace ZOR {
class ZC_EVENT_DISPATCHER;
class ZC_GUI_OBJECT;
}

class ZCWindow;
class ZCWindowManager;

bool screenInTutorialPack();
int screenEditionInt(const std::string& key);
// Null while there is no game context.
ZOR::ZC_EVENT_DISPATCHER* screenEventHub();

// The window's control of that id when it is a text label, else null.
ZOR::ZC_GUI_OBJECT* windowLabel(ZCWindow* window, int id);
// Skipped when the window has no text label of that id.
void setWindowLabel(ZCWindow* window, int id, const ZOR::WString& text);
// The label's file text becomes `format` the first time; every call writes
// the format with the number. The formatter is typed, so a format from the
// strings with "%s" or more conversions cannot read what it was not given.
void fillLevelNumber(ZCWindow* window, int id, ZOR::WString& format, int number);

// Opens the confirmation animated with `answer` hearing it (1 yes, 0 no and
// cancel). False, opening nothing, when no confirmation has that name.
bool askConfirm(ZCWindowManager* manager, const std::string& name, Closure<void(int)> answer);
