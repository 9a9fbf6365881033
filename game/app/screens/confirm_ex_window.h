#pragma once
// The question window with one more line, drawn as it stands in a font of
// its own and centred on the window, such as the name of a profile to delete.
#include <string>

#include "engine/scene/windows/window_confirm.h"

namespace ZOR {
class ZC_FONT;
}

inline constexpr const char* kConfirmExWindowType = "GG_WINDOW_CONFIRM_EX";

class gcWindow_ConfirmEx : public ZCWindow_Confirm {
public:
    // "font_extra_text": the name of the line's font in the font registry.
    void onSettings(const pugi::xml_node& element) override;
    void onLoaded() override;
    void onDraw() override;

    void setExtraText(const ZOR::WString& text) { extraText = text; }

    ZOR::WString extraText;
    float extraOffsetX = 0;
    float extraOffsetY = 0;
    std::string extraFontName;
    ZOR::ZC_FONT* extraFont = nullptr;  // in the font registry; null draws no line
};
