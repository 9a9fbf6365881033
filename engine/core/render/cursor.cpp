/*
 * Loads a cursor's picture name from an XML resource and draws its sprite at the mouse.
 */
#include "engine/core/render/cursor.h"

#include <pugixml.hpp>

#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"

namespace ZOR {

ZC_CURSOR::~ZC_CURSOR() { delete sprite; }

bool ZC_CURSOR::load(const std::string& resourceName) {
    pugi::xml_document* document = getResourceXml(resourceName);
    if (!document) return false;
    std::string picture = document->document_element().child("file").text().get();
    // The name is already copied into a string, so the document can go.
    ZC_RESOURCE_ITEM::releaseXml(document);

    // A second load reuses the sprite, which this object owns.
    if (sprite) sprite->setTextureName(picture);
    else sprite = new G_SPRITE(picture);
    sprite->setHotSpot(0);
    return true;
}

void ZC_CURSOR::draw(float mouseX, float mouseY) {
    if (!visible || !sprite) return;
    sprite->mesh.drawAt(mouseX, mouseY, 0, 1, 1);
}

}  // namespace ZOR
