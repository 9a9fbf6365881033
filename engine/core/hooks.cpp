#include "engine/core/hooks.h"

#include "engine/core/result_codes.h"

namespace ZOR {

ZS_HOOK* newHook(HookFunction function) {
    ZS_HOOK* hook = new ZS_HOOK;
    hook->function = function;
    return hook;
}

int invokeHook(const ZS_HOOK* hook, intptr_t object) {
    if (!hook) return RC_NO_HANDLER;
    if (!hook->function) return 0;
    return hook->function(object ? object : hook->userData);
}

int callHook(HookSlot slot) {
    const ZS_HOOK* hook = gHooks[slot];
    if (!hook) return RC_NO_HANDLER;
    if (!hook->function) return 0;
    return hook->function(hook->userData);
}

int callKeyHook(HookSlot slot, int code) {
    const ZS_HOOK* hook = gHooks[slot];
    if (!hook) return RC_NO_HANDLER;
    if (!hook->function) return 0;
    return hook->function(code);
}

void setHook(HookSlot slot, HookFunction function) {
    ZS_HOOK* previous = gHooks[slot];
    gHooks[slot] = newHook(function);
    delete previous;
}

void freeHook(HookSlot slot) {
    ZS_HOOK* hook = gHooks[slot];
    gHooks[slot] = nullptr;
    delete hook;
}

}  // namespace ZOR
