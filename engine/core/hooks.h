#pragma once
// Hook records: the only way the engine calls the game. Each of the 16 slots
// of gHooks holds a record or nothing.
#include <cstdint>
#include <string>

#include "engine/core/engine_globals.h"

namespace ZOR {

struct ZS_HOOK {
    intptr_t userData = 0;
    std::string name;
    HookFunction function = nullptr;
};

// A record for the function, with an empty name and no user data.
ZS_HOOK* newHook(HookFunction function);

// -108 without a record, 0 for a record without function, otherwise the
// function's answer; it receives the object, or the user data when the object
// is 0.
int invokeHook(const ZS_HOOK* hook, intptr_t object);

// Calls a slot with its record's user data: -108 for an empty slot, 0 for a
// record without function.
int callHook(HookSlot slot);
// The key and button slots receive the code instead, with the same answers.
int callKeyHook(HookSlot slot, int code);

// Puts a new record for the function into the slot, freeing the one it held.
void setHook(HookSlot slot, HookFunction function);
// Frees the slot's record and leaves the slot empty.
void freeHook(HookSlot slot);

}  // namespace ZOR
