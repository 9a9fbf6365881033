#pragma once
// The game's side of the engine's hook table: the application main that fills
// the table and runs the engine, and the hooks it puts there.
#include <cstdint>

// 0 while the loading screen runs, 1 once the game runs.
extern int gAppMode;

int appMain(intptr_t userData);
int onAppUpdate(intptr_t userData);
int onAppInit(intptr_t userData);
int onAppFrame(intptr_t userData);
int onAppKeyDown(intptr_t code);
int onAppKeyUp(intptr_t code);
int onAppMouseMove(intptr_t userData);
int onAppClose(intptr_t userData);
int onAppDeactivate(intptr_t userData);
int onAppActivate(intptr_t userData);
int onAppShutdown(intptr_t userData);

// The hand-over from loading to the game, in the frame the loading screen
// reports done.
int onLoadingFinished();
