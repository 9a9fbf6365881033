#pragma once
// What the menu screens share: the game's context and edition, localised texts, the fade that covers a change of screens, and
// the name entry with its check against the existing profiles.
#include <string>

#include "engine/core/types.h"

class ZCGameContext;
class ZCPropertyMap;
class ZCWindow;
class ZCWindowManager;
class ZCWindow_Editbox;

inline constexpr const char* kFadeWindow = "Fade_Transition";

ZCGameContext* screenContext();
const ZCPropertyMap& editionSettings();
bool isMobileEdition();
ZOR::WString localisedText(const std::string& key);

// Runs `covered` once the fade covers the screen: at once when there is no
// fade window. The fade stays up until endFade.
void runAfterFade(ZCWindowManager* manager, void* target, void (*covered)(void* target));
// Forgets the fade's callback and starts uncovering the screen.
void endFade(ZCWindowManager* manager);

void hideIfOpen(ZCWindowManager* manager, const std::string& name, int immediately);
bool isOpen(const ZCWindowManager* manager, const std::string& name);
// Every loaded window takes the current state again.
void refreshLoadedWindows(ZCWindowManager* manager);

// Opens "Players_EditBox" refusing any name a profile already has; `answer`
// hears OK (true) or cancel with the typed text. Null, opening nothing, when
// the window is missing or of another kind.
ZCWindow_Editbox* openNameEntry(ZCWindowManager* manager, void* target,
                                void (*answer)(void* target, bool ok, const ZOR::WString& name));
// A confirmed name: the new profile made current and saved; false when none was made.
bool createCurrentPlayer(const ZOR::WString& name);
