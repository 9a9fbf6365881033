/*
 * Answers the title's three buttons and keeps the banner window open alongside it. Play and
 * options need a current player: without one the name entry opens first, and its callback carries
 * on with the chosen action once the player has been created. Play goes through a fade, and the
 * game starts while the screen is covered.
 */
#include "game/app/screens/title_window.h"

#include "engine/core/engine.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/screen_host.h"
#include "game/app/screens/screen_support.h"
#include "game/gameplay/gameplay.h"

void gcWindow_Title::onGuiEvent(int id)
{
    const bool hasPlayer = currentGamePlayer() != nullptr;
    switch (id) {
    case ID_PLAY:
        if (hasPlayer)
            playTransition();
        else
            openNameEntry(manager, this, nameForPlay);
        break;
    case ID_OPTIONS:
        if (hasPlayer)
            manager->open("Options", 0);
        else
            openNameEntry(manager, this, nameForOptions);
        break;
    case ID_EXIT:
        manager->openConfirm("Confirm_Exit", this, exitAnswered);
        break;
    default:
        break;
    }
}

void gcWindow_Title::onShowBegin()
{
    if (manager)
        manager->open("Title_Top", 0);
}

void gcWindow_Title::onHideBegin() { hideIfOpen(manager, "Title_Top", 1); }

void gcWindow_Title::playTransition() { runAfterFade(manager, this, fadeCovered); }

// The title is hidden at once and the game started before endFade, so that the fade lifts from the
// finished change.
void gcWindow_Title::fadeCovered(void* self)
{
    auto* title = static_cast<gcWindow_Title*>(self);
    ZCWindowManager* manager = title->manager;
    hideIfOpen(manager, title->name, 1);
    if (gcScreenHost* host = screenHost())
        host->startGame();
    endFade(manager);
}

// Answer 1 alone ends the program, by clearing the running flag; after any other answer play goes
// on.
void gcWindow_Title::exitAnswered(void*, int answer)
{
    if (answer == 1 && gAppState)
        gAppState->running = false;
}

void gcWindow_Title::nameForPlay(void* self, bool ok, const ZOR::WString& name)
{
    if (ok && createCurrentPlayer(name))
        static_cast<gcWindow_Title*>(self)->playTransition();
}

void gcWindow_Title::nameForOptions(void* self, bool ok, const ZOR::WString& name)
{
    if (ok && createCurrentPlayer(name))
        static_cast<gcWindow_Title*>(self)->manager->open("Options", 0);
}
