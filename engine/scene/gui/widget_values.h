#pragma once
// How widget elements spell their values: numbers as the C library reads them
// (without the locale), booleans by their first character, pairs split at a
// blank, and hooks named by "SCRIPTS".
#include <cstdint>
#include <string>

#include "engine/core/types.h"

namespace pugi {
class xml_node;
}

namespace ZOR {

struct ZS_HOOK;

// True when the text begins with 1, t, T, y or Y.
bool guiBool(const char* text);
// Leading blanks, a sign and digits; no number reads 0.
int guiInt(const char* text);
uint32_t guiUnsigned(const char* text);
float guiFloat(const char* text);
// "x y": the second number is 0 when only one is given.
void guiIntPair(const char* text, int& x, int& y);
void guiFloatPair(const char* text, float& x, float& y);
// "a r g b", four decimal integers; fewer leave the colour as it was.
ZS_COLOR guiDecimalColor(const char* text, ZS_COLOR fallback);

// ASCII letters compared without case.
bool sameNameIgnoringCase(const char* a, const char* b);

// The last "SCRIPTS" child whose "EVENT" attribute is the event and whose text
// is not empty names a hook with the widget as its user data and no function.
// Answers that hook (owned by the caller), or `current` when there is none.
ZS_HOOK* hookFromScripts(const pugi::xml_node& element, const char* eventName, void* widget, ZS_HOOK* current);

}  // namespace ZOR
