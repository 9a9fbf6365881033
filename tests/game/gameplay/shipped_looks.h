#pragma once
// The cell skins as the game ships them, read from their descriptions the way
// a level's settings hold them: effects by name and the two previews.
#include <map>
#include <pugixml.hpp>
#include <string>

#include "engine/core/render/animation.h"
#include "engine/core/render/sprite.h"

struct ShippedLooks {
    bool load() {
        const std::string path = std::string(NONOGRAM_SOURCE_DIR) + "/Resources/data/share/gameplay/cells.xml";
        if (!document.load_file(path.c_str())) return false;
        const pugi::xml_node root = document.document_element();
        for (const pugi::xml_node animation : root.child("animations").children())
            effects[animation.attribute("name").as_string()].loadXml(animation);
        return selectionYes.loadXml(root.child("selection_yes")) && selectionNo.loadXml(root.child("selection_no"));
    }

    pugi::xml_document document;
    std::map<std::string, ZOR::G_ANIMATION> effects;
    ZOR::G_SPRITE selectionYes;
    ZOR::G_SPRITE selectionNo;
};
