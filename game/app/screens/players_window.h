#pragma once
// The profiles: a list of the players' names, a new-player button that asks
// for a name no profile has yet, a delete button that asks first, and the
// choice of the current profile.
#include "engine/scene/windows/window.h"

namespace ZOR {
class ZC_GUI_BUTTON5;
class ZC_GUI_LISTBOX;
}

inline constexpr const char* kPlayersWindowType = "GG_WINDOW_PLAYERS";

class gcWindow_Players : public ZCWindow {
public:
    enum : int { ID_LIST = 4, ID_NEW = 5, ID_DELETE = 6, ID_CHOOSE = 8 };
    static constexpr int kNameLength = 15;

    void onGuiLoaded(const pugi::xml_node& element) override;
    void onShowBegin() override;
    void onHidden() override;
    void onGuiEvent(int id) override;

    void fillList();
    // The current player's row, or the first row without one.
    void selectRow();
    void updateButtons();

    ZOR::ZC_GUI_LISTBOX* list = nullptr;
    ZOR::ZC_GUI_BUTTON5* newButton = nullptr;
    ZOR::ZC_GUI_BUTTON5* deleteButton = nullptr;

private:
    void askForName();
    void askToDelete();
    void choose();
    static void nameEntered(void* self, bool ok, const ZOR::WString& name);
    static void deleteAnswered(void* self, int answer);

    ZOR::WString mNameToDelete;
    int mEntryLimit = -1;  // the edit box's own limit while the profiles lend it theirs
};
