#include "engine/scene/gui/wlabel.h"

#include <pugixml.hpp>

#include "engine/core/render/sprite.h"
#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/gui/gui_resources.h"

namespace ZOR {

ZC_GUI_WLABEL::ZC_GUI_WLABEL(int id, const std::string& fontName, const std::string& fontTextureName,
                             const WString& text)
    : ZC_GUI_OBJECT(id), text(text), fontName(fontName), fontTextureName(fontTextureName)
{
    typeCode = GUI_TYPE_LABEL;
    font.transform.parent = transform;
    font.texture = defaultTexture();
    font.hotSpot = hotSpot;
    font.color = color;
}

ZC_GUI_WLABEL::~ZC_GUI_WLABEL()
{
    releaseGuiTexture(font.texture);
}

void ZC_GUI_WLABEL::setText(const std::string& utf8)
{
    setWideText(utf8ToWide(utf8));
}

void ZC_GUI_WLABEL::setWideText(const WString& wide)
{
    text = wide;
    font.reserve(unsigned(text.size()));
}

void ZC_GUI_WLABEL::setColor(ZS_COLOR packed)
{
    color = packed;
    font.color = packed;
}

void ZC_GUI_WLABEL::setHotSpot(int code)
{
    hotSpot = code;
    font.hotSpot = code;
}

void ZC_GUI_WLABEL::draw()
{
    if (!visible || !font.loaded)
        return;
    // The text is shown as it stands: it is not a format, so a '%' in a
    // player's name or a translation is drawn like any other character.
    font.drawFormat(0, 0, u"%s", {text});
}

void ZC_GUI_WLABEL::loadResources()
{
    if (loaded) {
        if (isDefaultTexture(font.texture))
            font.texture = acquireGuiTexture(fontTextureName);
        return;
    }
    pugi::xml_document* description = getResourceXml(fontName);
    if (!description)
        return;  // no font: the label draws nothing
    ZS_TEXTURE* texture = acquireGuiTexture(fontTextureName);
    loaded = font.load(description, texture, unsigned(text.size()) + 1);
    ZC_RESOURCE_ITEM::releaseXml(description);
    if (!loaded) {
        releaseGuiTexture(texture);
        return;
    }
    // Loading puts the font's colour and hot spot back to their defaults.
    font.color = color;
    font.hotSpot = hotSpot;
    if (lineHeight != 0)
        font.lineHeight = lineHeight;
}

void ZC_GUI_WLABEL::releaseResources()
{
    font.texture = releaseGuiTexture(font.texture);
}

void ZC_GUI_WLABEL::setAlpha(float value)
{
    setColor((color & 0x00FFFFFFu) | uint32_t(alphaByte(value)) << 24);
}

}  // namespace ZOR
