#pragma once
// The engine's last status text and the error hook that tells the game about it.
#include <string>

extern std::string gLastError;

// Stores the text in gLastError, then calls the error hook when one is set.
void reportResourceError(const std::string& text);
// Calls the error hook alone (start-up does so whenever Resources was missing).
void callErrorHook();
