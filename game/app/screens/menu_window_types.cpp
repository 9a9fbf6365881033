/*
 * Registers the menu windows under their type names, with creators stamped out by one template,
 * and offers the creators of the side bar and the level list as plain functions. Registration runs
 * by itself during static initialisation, through the initialiser of kRegistered.
 */
#include "game/app/screens/menu_window_types.h"

#include "engine/scene/windows/window_registry.h"
#include "game/app/screens/confirm_ex_window.h"
#include "game/app/screens/level_window.h"
#include "game/app/screens/pack_window.h"
#include "game/app/screens/players_window.h"
#include "game/app/screens/sidebar_window.h"
#include "game/app/screens/title_top_window.h"
#include "game/app/screens/title_window.h"

namespace {

// Each instantiation is an ordinary function returning the base pointer, so its address can be
// handed over as a creator. The new window is not kept here.
template <typename Window>
ZCWindow* make()
{
    return new Window;
}

// Literal names: the registry is made on first use, so the order in which
// files are initialised does not matter.
const bool kRegistered = (registerMenuWindowTypes(), true);

}  // namespace

void registerMenuWindowTypes()
{
    registerWindowType(kTitleWindowType, make<gcWindow_Title>);
    registerWindowType(kTitleTopWindowType, make<gcWindow_TitleTop>);
    registerWindowType(kPlayersWindowType, make<gcWindow_Players>);
    registerWindowType(kConfirmExWindowType, make<gcWindow_ConfirmEx>);
    registerWindowType(kPackWindowType, make<gcWindow_Pack>);
    registerWindowType(kPackTutorialWindowType, make<gcWindow_PackTutorial>);
}

ZCWindow* createSidebarWindow() { return make<gcWindow_Sidebar>(); }

ZCWindow* createLevelWindow() { return make<gcWindow_Level>(); }
