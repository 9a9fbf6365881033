#pragma once
// Makers of the shop, offer wall, options, help, bar and trophy windows for
// the game's window creator. The help window with sections registers its
// own type ("TWindow_HelpEx") in the window-type registry.
class ZCWindow;

inline constexpr const char* kHelpExWindowType = "TWindow_HelpEx";

void registerSideWindowTypes();

ZCWindow* createShopWindow();
ZCWindow* createOfferwallWindow();
ZCWindow* createOptionsWindow();
ZCWindow* createHelpWindow();
ZCWindow* createHealthBarWindow();
ZCWindow* createMoneyBarWindow();
ZCWindow* createTrophyWindow();
ZCWindow* createTrophyGetWindow();
