#include "engine/scene/gui/gui_container.h"

#include <cstddef>
#include <cstdint>
#include <pugixml.hpp>

#include "engine/scene/gui/widget_factory.h"

namespace ZOR {

ZC_GUI_CONTAINER::ZC_GUI_CONTAINER() : root(new ZC_GUI_OBJECT(0)) {}

ZC_GUI_CONTAINER::~ZC_GUI_CONTAINER()
{
    delete root;
}

void ZC_GUI_CONTAINER::loadXml(const pugi::xml_node& element)
{
    // The levels and the last answer point into the old tree: they go before it does.
    levels.clear();
    lastRecord = nullptr;
    for (ZC_GUI_OBJECT* old : root->children)
        delete old;
    root->children.clear();
    for (pugi::xml_node childElement : element.children()) {
        if (childElement.type() != pugi::node_element)
            continue;
        if (ZC_GUI_OBJECT* widget = createGuiWidget(childElement)) {
            widget->tag = root->tag;
            root->addChild(widget);
        }
    }
    rebuildLevels();
}

void ZC_GUI_CONTAINER::draw()
{
    // Each level is walked over a copy, so that a draw that changes the tree
    // does not disturb the walk. The copy's room is kept from frame to frame;
    // a draw of this container from inside a draw makes a room of its own.
    Level walk;
    walk.swap(mWalk);
    for (size_t i = 0; i < levels.size(); ++i) {
        walk.assign(levels[i].begin(), levels[i].end());
        for (ZC_GUI_OBJECT* object : walk)
            object->draw();
    }
    walk.clear();
    mWalk.swap(walk);
}

void ZC_GUI_CONTAINER::loadResources()
{
    root->loadResources();
    for (ZC_GUI_OBJECT* child : root->children)
        child->loadResourcesTree();
}

void ZC_GUI_CONTAINER::releaseResources()
{
    root->releaseResources();
    for (ZC_GUI_OBJECT* child : root->children)
        child->releaseResourcesTree();
}

void ZC_GUI_CONTAINER::buildLevels(int depth, ZC_GUI_OBJECT* object)
{
    if (levels.size() == size_t(depth + 1))
        levels.emplace_back();
    for (ZC_GUI_OBJECT* child : object->children) {
        levels[size_t(depth + 1)].push_back(child);
        buildLevels(depth + 1, child);
    }
}

void ZC_GUI_CONTAINER::groupLevels()
{
    for (Level& level : levels) {
        std::vector<uintptr_t> keys;
        keys.reserve(level.size());
        for (ZC_GUI_OBJECT* object : level)
            keys.push_back(object->getBatchKey());
        // Each group gathers in its members' own order and stands where its
        // first member stood among the groups.
        Level grouped;
        grouped.reserve(level.size());
        std::vector<bool> taken(level.size(), false);
        for (size_t j = 0; j < level.size(); ++j) {
            if (taken[j])
                continue;
            for (size_t k = j; k < level.size(); ++k) {
                if (!taken[k] && keys[k] == keys[j]) {
                    grouped.push_back(level[k]);
                    taken[k] = true;
                }
            }
        }
        level.swap(grouped);
    }
}

void ZC_GUI_CONTAINER::rebuildLevels()
{
    levels.clear();
    buildLevels(-1, root);
    groupLevels();
}

}  // namespace ZOR
