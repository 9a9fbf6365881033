/*
 * Fills a map of names to ids from an XML resource and answers lookups from it. The map holds its
 * own strings, so the document can be released at the end of loading.
 */
#include "game/progress/leaderboard_table.h"

#include <pugixml.hpp>

#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"
#include "engine/core/text/conversions.h"

bool ZCLeaderboardTable::load(const std::string& resourceName) {
    pugi::xml_document* document = getResourceXml(resourceName);
    if (!document) fatalLoadError(resourceName);
    const pugi::xml_node root = document->document_element();
    for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
        const pugi::xml_attribute name = node.attribute("name");
        const pugi::xml_attribute id = node.attribute("leaderboard_id");
        if (node.type() != pugi::node_element || !name || !id) continue;
        // emplace leaves an existing key untouched, which is what keeps the first entry of a name.
        ids.emplace(name.value(), id.value());
    }
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    return true;
}

std::string ZCLeaderboardTable::leaderboardId(const std::string& name) const {
    auto it = ids.find(name);
    return it == ids.end() ? std::string() : it->second;
}
