#pragma once
// The one-line text entry: a background, a text with a blinking caret, limits
// in characters and in pixels, refused characters, and the editing keys
// Backspace, Delete, Left and Right.
#include <climits>
#include <memory>
#include <string>

#include "engine/core/render/transform.h"
#include "engine/core/types.h"
#include "engine/scene/gui/gui_object.h"
#include "engine/scene/gui/hit_area.h"

namespace ZOR {

class ZC_MESH_FONT;
class ZC_QUAD;

class ZC_GUI_LINEBOX : public ZC_GUI_OBJECT {
public:
    ZC_GUI_LINEBOX(int id, const std::string& backgroundTextureName, const std::string& fontTextureName,
                   const std::string& fontName);
    ~ZC_GUI_LINEBOX() override;

    // The caret blinks while the line has the focus; never answers.
    ZS_GUI_EVENT* update() override;
    void draw() override;
    // A left press takes or drops the focus (7); with the focus, keys edit
    // and a typed character answers 10.
    ZS_GUI_EVENT* onMouseDown() override;
    ZS_GUI_EVENT* onMouseMove() override;
    void loadResources() override;
    void releaseResources() override;
    void setAlpha(float value) override;

    // Only within the limits, and only once the font exists; the caret goes to 0.
    void setText(const WString& newText);
    const WString& getText() const { return text; }
    void setInputArea(float left, float top, float right, float bottom);
    void setAlignment(int hotSpotCode);
    // The text's width in the font; 0 without one.
    int textWidth(const WString& characters) const;

    float marginLeft = 4, marginTop = 4, marginRight = 4, marginBottom = 4;
    float letterSpacing = 0;
    WString text;
    WString refusedCharacters;
    WString initialText;  // from the element, set when the font is made
    ZS_HIT_AREA area;     // the input area, on areaTransform
    ZS_TRANSFORM3 areaTransform;  // under the widget's transform
    std::unique_ptr<ZC_MESH_FONT> font;
    ZC_QUAD* background = nullptr;  // owned; on the widget's transform, centred
    std::string backgroundTextureName, fontTextureName, fontName;
    ZS_COLOR textColor = 0xFFFFFFFF;
    ZS_TRANSFORM3 textTransform;  // under areaTransform; its x aligns the text
    int alignment = 3;            // 3 left, 4 centre, 5 right
    int caret = 0;
    int maxCharacters = -1;  // compared unsigned: -1 means no limit
    int maxWidth = INT_MAX;
    bool caretShown = true;
    bool focusOnHover = false;
    bool mouseFocusLocked = false;
    float blinkPeriod = 0.5f;
    float blinkRemaining = 0.5f;
    bool created = false;

private:
    void editWithKey();
    bool mayInsert(WChar character) const;
};

}  // namespace ZOR
