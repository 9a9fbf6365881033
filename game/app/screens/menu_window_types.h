#pragma once
// The menu screens' window types: the title, greeting, profiles, extended
// confirmation and the two pack lists join the window-type registry; the
// side bar and the level list are made by the game's own window creator.
class ZCWindow;

// Safe to call more than once; static initialisation calls it too.
void registerMenuWindowTypes();

ZCWindow* createSidebarWindow();
ZCWindow* createLevelWindow();
