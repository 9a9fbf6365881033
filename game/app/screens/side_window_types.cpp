#include "game/app/screens/side_window_types.h"

#include "engine/scene/windows/window_registry.h"
#include "game/app/screens/bar_windows.h"
#include "game/app/screens/help_window.h"
#include "game/app/screens/offerwall_window.h"
#include "game/app/screens/options_window.h"
#include "game/app/screens/shop_window.h"
#include "game/app/screens/trophy_get_window.h"
#include "game/app/screens/trophy_window.h"

namespace {

template <typename Window>
ZCWindow* make()
{
    return new Window;
}

// The registry is made on first use, so the order in which files are
// initialised does not matter. The game's window creator refers to this
// file, which keeps it in the program.
const bool kRegistered = (registerSideWindowTypes(), true);

}  // namespace

void registerSideWindowTypes() { registerWindowType(kHelpExWindowType, make<gcWindow_HelpEx>); }

ZCWindow* createShopWindow() { return make<gcWindow_Shop>(); }
ZCWindow* createOfferwallWindow() { return make<gcWindow_Offerwall>(); }
ZCWindow* createOptionsWindow() { return make<gcWindow_Options>(); }
ZCWindow* createHelpWindow() { return make<gcWindow_Help>(); }
ZCWindow* createHealthBarWindow() { return make<gcWindow_BarHealth>(); }
ZCWindow* createMoneyBarWindow() { return make<gcWindow_BarMoney>(); }
ZCWindow* createTrophyWindow() { return make<gcWindow_Trophy>(); }
ZCWindow* createTrophyGetWindow() { return make<gcWindow_TrophyGet>(); }
