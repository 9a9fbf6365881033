#include "engine/core/resources/resource_errors.h"

std::string gLastError;

void reportResourceError(const std::string& text) {
    gLastError = text;
    callErrorHook();
}

void callErrorHook() {
    // The hook record arrives with the engine's hook table.
}
