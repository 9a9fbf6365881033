#pragma once
// The stock question window: a message with yes, no and cancel. Control ids:
// 2 message label, 3 yes, 4 no, 5 cancel.
#include <initializer_list>

#include "engine/core/text/conversions.h"
#include "engine/scene/windows/window.h"

inline constexpr const char* kConfirmWindowType = "G_WINDOW_CONFIRM";

class ZCWindow_Confirm : public ZCWindow {
public:
    enum : int { ID_MESSAGE = 2, ID_YES = 3, ID_NO = 4, ID_CANCEL = 5 };
    static constexpr int kMessageCapacity = 512;  // wide units, the end mark included

    void onGuiLoaded(const pugi::xml_node& element) override;
    // Yes, no and cancel answer, then the window closes.
    void onGuiEvent(int id) override;

    // The label's text from the window file is the format, taken at the
    // first call and kept; the arguments are typed, so a format from data
    // cannot read what it was not given.
    void setMessage(std::initializer_list<FormatArg> args);

    Closure<void(int)> onAnswer;       // yes 1, no and cancel 0
    Closure<void(int)> onOwnerAnswer;  // its user data is the owner: yes 1, no -1, cancel 0
    ZOR::ZC_GUI_OBJECT* messageLabel = nullptr;
    ZOR::WString messageFormat;

private:
    int answer(int plain, int owned);
};

ZCWindow* createConfirmWindow();
