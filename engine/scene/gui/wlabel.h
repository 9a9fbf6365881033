#pragma once
// The text label: a wide text drawn with the batched bitmap font. Its text is
// also its localisation key.
#include <string>

#include "engine/core/text/font.h"
#include "engine/core/types.h"
#include "engine/scene/gui/gui_object.h"

namespace ZOR {

class ZC_GUI_WLABEL : public ZC_GUI_OBJECT {
public:
    ZC_GUI_WLABEL(int id, const std::string& fontName, const std::string& fontTextureName, const WString& text);
    ~ZC_GUI_WLABEL() override;

    void draw() override;
    // The first load reads the font description; later ones only take the
    // texture again.
    void loadResources() override;
    void releaseResources() override;
    // Keeps the colour, takes the alpha.
    void setAlpha(float value) override;

    void setText(const std::string& utf8);
    void setWideText(const WString& wide);
    void setColor(ZS_COLOR packed);
    void setHotSpot(int code);

    WString text;
    ZC_FONT font;  // placed by the widget's transform
    std::string fontName;
    std::string fontTextureName;
    unsigned lineHeight = 0;  // replaces the font's own when not 0
    bool loaded = false;
    ZS_COLOR color = 0xFFFFFFFF;
    int hotSpot = 4;
};

}  // namespace ZOR
