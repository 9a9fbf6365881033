#pragma once
// The stock text-entry window: one line of text with a character filter, an
// optional validator, an error colour and an error label. Control ids: 2
// line box, 3 OK, 4 cancel, 5 error label.
#include "engine/core/types.h"
#include "engine/scene/windows/window.h"

namespace ZOR {
class ZC_GUI_BUTTON5;
class ZC_GUI_LINEBOX;
class ZC_GUI_WLABEL;
}

class ZCWindow_Editbox : public ZCWindow {
public:
    enum : int { ID_LINE = 2, ID_OK = 3, ID_CANCEL = 4, ID_ERROR = 5 };
    // The space and thirty more: what a name may not hold.
    static const ZOR::WChar kRefusedCharacters[];

    ZOR::ZS_GUI_EVENT* onMouseUp(int code) override;
    void onGuiLoaded(const pugi::xml_node& element) override;
    // "text_color" and "text_color_error", hexadecimal AARRGGBB.
    void onSettings(const pugi::xml_node& element) override;
    void onShowBegin() override;
    void onShown() override;
    // OK answers true, cancel false, with the line's text; then it closes.
    void onGuiEvent(int id) override;

    ZOR::ZC_GUI_LINEBOX* line = nullptr;
    ZOR::ZC_GUI_BUTTON5* okButton = nullptr;
    ZOR::ZC_GUI_WLABEL* errorLabel = nullptr;
    ZOR::ZS_COLOR textColor = 0xFFFFFFFF;
    ZOR::ZS_COLOR errorColor = 0xFFFF0000;
    Closure<void(bool ok, const ZOR::WString& text)> onAnswer;
    Closure<bool(const ZOR::WString& text)> validator;

private:
    void setLineColor(ZOR::ZS_COLOR color);
    void updateOkState(bool valid);
};
