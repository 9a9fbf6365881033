/*
 * Lets the player create, delete and choose profiles. Creating and deleting open a second window
 * and carry on in a static callback, which gets this window back as self; choosing acts at once.
 * fillList, selectRow and updateButtons belong in that order, since filling drops the selection
 * and the button states depend on the rows and the selected one. Once hidden, the window opens the
 * title.
 */
#include "game/app/screens/players_window.h"

#include "engine/core/text/conversions.h"
#include "engine/scene/gui/button5.h"
#include "engine/scene/gui/linebox.h"
#include "engine/scene/gui/listbox.h"
#include "engine/scene/windows/window_editbox.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/confirm_ex_window.h"
#include "game/app/screens/screen_host.h"
#include "game/app/screens/screen_support.h"
#include "game/progress/game_context.h"

void gcWindow_Players::onGuiLoaded(const pugi::xml_node&)
{
    // A control that is absent or of another type leaves its pointer null, which the later methods
    // check for.
    list = dynamic_cast<ZOR::ZC_GUI_LISTBOX*>(findControl(ID_LIST));
    newButton = dynamic_cast<ZOR::ZC_GUI_BUTTON5*>(findControl(ID_NEW));
    deleteButton = dynamic_cast<ZOR::ZC_GUI_BUTTON5*>(findControl(ID_DELETE));
}

void gcWindow_Players::onShowBegin()
{
    fillList();
    selectRow();
    updateButtons();
}

void gcWindow_Players::onHidden()
{
    if (manager)
        manager->open("Title", 0);
}

void gcWindow_Players::fillList()
{
    ZCGameContext* context = screenContext();
    if (!list || !context)
        return;
    list->rows.clear();
    list->selection = -1;
    for (const ZOR::WString& name : context->playerManager.playerNames()) {
        // Names beyond the list's capacity are left out of view only: with maxRows 10 and 12
        // profiles the first ten are listed, and the manager keeps all twelve.
        if (list->rows.size() >= list->maxRows)
            break;
        list->addRow(wideToUtf8(name));
    }
}

void gcWindow_Players::selectRow()
{
    ZCGameContext* context = screenContext();
    if (!list || !context || context->playerManager.players.empty())
        return;
    // When there are profiles but none is current, the first row is selected.
    if (const ZCPlayer* current = context->playerManager.current)
        list->selectByText(current->name);
    else
        list->selectByText(list->getFirstText());
}

void gcWindow_Players::updateButtons()
{
    using ZOR::ZC_GUI_BUTTON5;
    // Delete needs a selected row, and New is turned off once the rows reach maxRows. Without a
    // list widget Delete is disabled and New stays enabled.
    if (deleteButton) {
        const bool selected = list && list->getSelectedText();
        deleteButton->setState(selected ? ZC_GUI_BUTTON5::NORMAL : ZC_GUI_BUTTON5::DISABLED);
    }
    if (newButton) {
        const bool full = list && list->rows.size() >= list->maxRows;
        newButton->setState(full ? ZC_GUI_BUTTON5::DISABLED : ZC_GUI_BUTTON5::NORMAL);
    }
}

void gcWindow_Players::onGuiEvent(int id)
{
    switch (id) {
    case ID_NEW:
        askForName();
        break;
    case ID_DELETE:
        askToDelete();
        break;
    case ID_CHOOSE:
        choose();
        break;
    default:
        break;
    }
}

void gcWindow_Players::askForName()
{
    if (!list)
        return;
    ZCWindow_Editbox* entry = openNameEntry(manager, this, nameEntered);
    if (!entry || !entry->line)
        return;
    // Only here is a name held to the profiles' length; the title's entries
    // keep the box's own limit, so it is given back with the answer.
    mEntryLimit = entry->line->maxCharacters;
    entry->line->maxCharacters = kNameLength;
}

void gcWindow_Players::nameEntered(void* self, bool ok, const ZOR::WString& name)
{
    auto* players = static_cast<gcWindow_Players*>(self);
    // The limit goes back before the answer is looked at, so a cancelled or refused name restores
    // it too.
    if (auto* entry = dynamic_cast<ZCWindow_Editbox*>(players->manager->findWindow("Players_EditBox"))) {
        if (entry->line)
            entry->line->maxCharacters = players->mEntryLimit;
    }
    gcScreenHost* host = screenHost();
    if (!ok || !host || !host->addPlayer(name))
        return;
    players->fillList();
    // The new name is selected directly, because selectRow would go to the current profile, which
    // need not be the new one.
    if (players->list)
        players->list->selectByText(name);
    players->updateButtons();
    host->saveAll();
}

void gcWindow_Players::askToDelete()
{
    const ZOR::WString* selected = list ? list->getSelectedText() : nullptr;
    auto* confirm = dynamic_cast<gcWindow_ConfirmEx*>(manager->findWindow("Players_Confirm_Del"));
    if (!selected || !confirm)
        return;
    // The name is copied so that the answer applies to the profile the question was about, even if
    // the selection has changed by then.
    mNameToDelete = *selected;
    confirm->setExtraText(mNameToDelete);
    manager->openConfirm(confirm->name, this, deleteAnswered);
}

void gcWindow_Players::deleteAnswered(void* self, int answer)
{
    auto* players = static_cast<gcWindow_Players*>(self);
    ZCGameContext* context = screenContext();
    // An answer other than 1, or a refusal by the manager, leaves the list, the buttons and the
    // saved state alone.
    if (answer != 1 || !context || !context->playerManager.removePlayer(players->mNameToDelete))
        return;
    players->fillList();
    players->selectRow();
    players->updateButtons();
    // The manager tells no one when the current profile goes: every screen
    // that shows it (the greeting) takes the state again here.
    refreshLoadedWindows(players->manager);
    if (gcScreenHost* host = screenHost())
        host->saveAll();
}

void gcWindow_Players::choose()
{
    // The window is hidden even when no row is selected; the current profile then stays as it was.
    hide(0);
    ZCGameContext* context = screenContext();
    const ZOR::WString* selected = list ? list->getSelectedText() : nullptr;
    if (selected && context)
        context->playerManager.selectPlayerByName(*selected);
}
