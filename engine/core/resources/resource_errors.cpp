/*
 * Stores the error text before calling the error hook, so the hook can read it.
 */
#include "engine/core/resources/resource_errors.h"

#include "engine/core/hooks.h"

std::string gLastError;

void reportResourceError(const std::string& text) {
    gLastError = text;
    callErrorHook();
}

void callErrorHook() {
    ZOR::callHook(ZOR::HOOK_ERROR);
}
