#pragma once
// The game's named fonts, read from the font list (a "fonts" element with one
// child per font: "name", "texture" and "xml"), and the small record by
// which screens and effects name one of them with a colour and a hot spot.
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "engine/core/text/conversions.h"
#include "engine/core/text/font.h"
#include "engine/core/types.h"

namespace pugi {
class xml_node;
}

namespace ZOR {

class ZC_FONT_REGISTRY {
public:
    // Compared bytewise, case-sensitive.
    std::map<std::string, std::unique_ptr<ZC_FONT>> fonts;

    ZC_FONT_REGISTRY() = default;
    ~ZC_FONT_REGISTRY();
    ZC_FONT_REGISTRY(const ZC_FONT_REGISTRY&) = delete;
    ZC_FONT_REGISTRY& operator=(const ZC_FONT_REGISTRY&) = delete;

    // False when the list is missing, not XML, or has no "fonts" element. A
    // font whose description is missing or broken ends the game with the
    // loading-error box: no screen can be drawn without it.
    bool loadXml(const std::string& resourceName);
    bool loadEntries(const pugi::xml_node& fontsElement);
    // Gives back every glyph picture's use and runs the repository's release
    // pass; the fonts then draw with the default texture.
    void releaseTextures();
    void clear();

    ZC_FONT* find(const std::string& name) const;
};

struct ZS_FONT_REF {
    ZC_FONT* font = nullptr;  // in the registry; none until resolved
    std::string name;
    ZS_COLOR color = 0xFFFFFFFF;
    int hotSpot = 4;

    // Reads "fntName" (required), "fntColor" (hexadecimal ARGB) and
    // "fntHotSpot" (a hot-spot name); true when the registry has that font.
    bool loadXml(const pugi::xml_node& element, const ZC_FONT_REGISTRY* registry);
    // Draws with the reference's colour and hot spot; nothing without a font.
    void drawFormat(float x, float y, const WChar* format, std::initializer_list<FormatArg> args = {}) const;
};

}  // namespace ZOR
