#include "engine/core/text/font_registry.h"

#include <pugixml.hpp>

#include "engine/core/engine_globals.h"
#include "engine/core/render/renderer.h"
#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"

namespace ZOR {

namespace {

// Every font of the list has room for this many characters per draw.
constexpr unsigned kFontCharacters = 600;

ZS_TEXTURE* defaultTexture() { return gRenderer ? gRenderer->defaultTexture : nullptr; }

// The glyph picture of a font entry, with one use taken. A missing picture
// gives the default texture; a picture whose bytes cannot be read gives none.
ZS_TEXTURE* acquireGlyphPicture(const std::string& resourceName) {
    ZC_RESOURCE_ITEM* item = gRepository ? gRepository->find(resourceName) : nullptr;
    if (!item) return defaultTexture();
    ZC_RESOURCE_ITEM::getTexture(item);
    item->useCount += 1;
    return item->loaded && item->kind == RESOURCE_TEXTURE ? static_cast<ZS_TEXTURE*>(item->data) : nullptr;
}

}  // namespace

ZC_FONT_REGISTRY::~ZC_FONT_REGISTRY() { clear(); }

bool ZC_FONT_REGISTRY::loadXml(const std::string& resourceName) {
    pugi::xml_document* document = getResourceXml(resourceName);
    if (!document) return false;
    pugi::xml_node list = document->child("fonts");
    if (list) loadEntries(list);
    ZC_RESOURCE_ITEM::releaseXml(document);
    return static_cast<bool>(list);
}

bool ZC_FONT_REGISTRY::loadEntries(const pugi::xml_node& fontsElement) {
    for (pugi::xml_node entry : fontsElement.children()) {
        if (entry.type() != pugi::node_element) continue;
        pugi::xml_attribute nameAttribute = entry.attribute("name");
        pugi::xml_attribute textureAttribute = entry.attribute("texture");
        pugi::xml_attribute xmlAttribute = entry.attribute("xml");
        if (!nameAttribute || !textureAttribute || !xmlAttribute) continue;
        std::string fontName = nameAttribute.value();
        if (fonts.count(fontName)) continue;  // the first entry of a name stays

        pugi::xml_document* description = getResourceXml(xmlAttribute.value());
        if (!description) fatalLoadError(xmlAttribute.value());
        ZS_TEXTURE* picture = acquireGlyphPicture(textureAttribute.value());

        auto font = std::make_unique<ZC_FONT>();
        font->load(description, picture, kFontCharacters);
        ZC_RESOURCE_ITEM::releaseXml(description);
        fonts.emplace(fontName, std::move(font));
    }
    return true;
}

void ZC_FONT_REGISTRY::releaseTextures() {
    for (auto& entry : fonts) {
        ZC_FONT& font = *entry.second;
        if (!font.texture || font.texture == defaultTexture()) continue;
        ZC_RESOURCE_ITEM::releaseTexture(font.texture);
        // The picture may be freed by the pass below; a font drawn after this
        // (or released twice) must not reach it.
        font.texture = defaultTexture();
    }
    if (gRepository) gRepository->releaseUnused();
}

void ZC_FONT_REGISTRY::clear() { fonts.clear(); }

ZC_FONT* ZC_FONT_REGISTRY::find(const std::string& fontName) const {
    auto found = fonts.find(fontName);
    return found == fonts.end() ? nullptr : found->second.get();
}

bool ZS_FONT_REF::loadXml(const pugi::xml_node& element, const ZC_FONT_REGISTRY* registry) {
    if (!element || !registry) return false;
    pugi::xml_attribute fontName = element.attribute("fntName");
    if (!fontName) return false;
    name = fontName.value();
    if (pugi::xml_attribute fontColor = element.attribute("fntColor")) color = hexTextToColor(fontColor.value());
    if (pugi::xml_attribute fontHotSpot = element.attribute("fntHotSpot"))
        hotSpot = hotSpotFromName(fontHotSpot.value());
    font = registry->find(name);
    return font != nullptr;
}

void ZS_FONT_REF::drawFormat(float x, float y, const WChar* format, std::initializer_list<FormatArg> args) const {
    if (!font) return;
    font->color = color;
    font->hotSpot = hotSpot;
    font->drawFormat(x, y, format, args);
}

}  // namespace ZOR
