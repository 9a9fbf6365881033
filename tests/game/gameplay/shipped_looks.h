#pragma once
// The cell skins as the game ships them, read the way a level's settings hold
// them: the effects by name from the gameplay effects file, and the two
// previews from the settings of a shipped level.
#include <map>
#include <pugixml.hpp>
#include <string>

#include "engine/core/render/animation.h"
#include "engine/core/render/sprite.h"

struct ShippedLooks {
    bool load() {
        const std::string resources = std::string(NONOGRAM_SOURCE_DIR) + "/Resources/";
        if (!document.load_file((resources + "data/share/gameplay/effects.xml").c_str()) ||
            !level.load_file((resources + "pack01/001.xml").c_str()))
            return false;
        for (const pugi::xml_node animation : document.document_element().child("animations").children())
            effects[animation.attribute("name").as_string()].loadXml(animation);
        const pugi::xml_node settings = level.document_element().child("settings");
        return selectionYes.loadXml(settings.child("selection_yes")) && selectionNo.loadXml(settings.child("selection_no"));
    }

    pugi::xml_document document;
    pugi::xml_document level;
    std::map<std::string, ZOR::G_ANIMATION> effects;
    ZOR::G_SPRITE selectionYes;
    ZOR::G_SPRITE selectionNo;
};
