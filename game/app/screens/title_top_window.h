#pragma once
// The greeting banner above the title: "hello" with the current player's
// name in the big font and, below it, a link to the profiles in the medium
// font that lights up under the pointer.
#include "engine/core/text/font_registry.h"
#include "engine/scene/windows/window.h"

inline constexpr const char* kTitleTopWindowType = "GG_WINDOW_TITLE_TOP";

class gcWindow_TitleTop : public ZCWindow {
public:
    enum : int { ID_ANCHOR = 1, EVENT_LINK = 2 };

    void onGuiLoaded(const pugi::xml_node& element) override;
    // "text_color_highlight", "shift", and the fonts "font_med" and "font_big".
    void onSettings(const pugi::xml_node& element) override;
    void onLoaded() override;
    void refresh() override;
    void onDraw() override;
    ZOR::ZS_GUI_EVENT* onMouseMove() override;
    ZOR::ZS_GUI_EVENT* onMouseUp(int code) override;
    void onDeactivated() override;
    void onGuiEvent(int id) override;

    bool linkHighlighted() const { return linkLit; }

    ZOR::ZS_FONT_REF mediumFont;
    ZOR::ZS_FONT_REF bigFont;
    ZOR::ZS_COLOR highlightColor = 0xFFFFFFFF;
    ZOR::ZS_COLOR normalColor = 0xFFFFFFFF;
    ZOR::ZS_COLOR linkColor = 0xFFFFFFFF;  // one of the two above
    bool linkLit = false;
    ZOR::ZS_VECTOR2 shift;
    ZOR::ZS_TRANSFORM3* anchor = nullptr;  // the transform of GUI element 1
    ZOR::WString greeting;
    ZOR::WString playerName;
    ZOR::WString linkText;
    float linkHalfWidth = 0;
    float halfLineHeight = 0;

private:
    // Where the texts start: the anchor's world position plus the shift.
    ZOR::ZS_VECTOR2 textOrigin() const;
    float bigLineHeight() const;
    bool pointerOnLink() const;
    static void nameEntered(void* self, bool ok, const ZOR::WString& name);
};
