#pragma once
// The window types of the level start, pause and finish windows and of the
// tutorial's steps. The game's window creator calls this during static
// initialisation, so the linker keeps the registrations with the creator.

// Safe to call more than once.
void registerLevelWindowTypes();
