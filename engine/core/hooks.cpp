/*
 * Fills, empties and calls the slots of gHooks. The three ways to call a hook all end in run,
 * which settles the answer for a missing record or function; they differ only in the value they
 * pass.
 */
#include "engine/core/hooks.h"

#include "engine/core/result_codes.h"

namespace ZOR {

namespace {

// The one place a record's function is called: -108 without a record, 0
// for a record without function.
int run(const ZS_HOOK* hook, intptr_t value) {
    if (!hook) return RC_NO_HANDLER;
    if (!hook->function) return 0;
    return hook->function(value);
}

}  // namespace

ZS_HOOK* newHook(HookFunction function) {
    ZS_HOOK* hook = new ZS_HOOK;
    hook->function = function;
    return hook;
}

int invokeHook(const ZS_HOOK* hook, intptr_t object) {
    if (object == 0 && hook) object = hook->userData;
    return run(hook, object);
}

int callHook(HookSlot slot) {
    const ZS_HOOK* hook = gHooks[slot];
    return run(hook, hook ? hook->userData : 0);
}

int callKeyHook(HookSlot slot, int code) { return run(gHooks[slot], code); }

void setHook(HookSlot slot, HookFunction function) {
    ZS_HOOK* previous = gHooks[slot];
    // The new record is in place before the old one is deleted, so the slot never points at freed
    // memory.
    gHooks[slot] = newHook(function);
    delete previous;
}

void freeHook(HookSlot slot) {
    ZS_HOOK* hook = gHooks[slot];
    gHooks[slot] = nullptr;
    delete hook;
}

}  // namespace ZOR
