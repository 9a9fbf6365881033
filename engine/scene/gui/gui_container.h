#pragma once
// A screen's GUI: an invisible root whose children are the top-level widgets,
// drawn depth by depth with objects of one batch key kept together so that
// images sharing a texture go to the renderer without a texture change.
#include <vector>

#include "engine/scene/gui/gui_object.h"

namespace pugi {
class xml_node;
}

namespace ZOR {

class ZC_GUI_CONTAINER {
public:
    using Level = std::vector<ZC_GUI_OBJECT*>;

    ZC_GUI_CONTAINER();
    ZC_GUI_CONTAINER(const ZC_GUI_CONTAINER&) = delete;
    ZC_GUI_CONTAINER& operator=(const ZC_GUI_CONTAINER&) = delete;
    // Deletes the root and so the whole tree.
    ~ZC_GUI_CONTAINER();

    // Level 0 first; the root itself is never drawn, and each widget's own
    // draw decides about visibility.
    // Builds the tree from the element's widget children (the widgets of an
    // earlier load are deleted first) and then the levels.
    void loadXml(const pugi::xml_node& element);

    void draw();
    void loadResources();
    void releaseResources();

    // Appends the subtree below `object` to the levels, `depth` being the
    // object's own level (-1 for the root).
    void buildLevels(int depth, ZC_GUI_OBJECT* object);
    // Within each level, objects of equal batch keys are made adjacent,
    // groups ordered by their first object.
    void groupLevels();
    // Empties the levels and builds and groups them again from the root:
    // needed whenever the tree changes.
    void rebuildLevels();

    ZS_GUI_EVENT* lastRecord = nullptr;  // the owner's last dispatch answer
    ZC_GUI_OBJECT* root;                 // owned, id 0
    std::vector<Level> levels;

private:
    Level mWalk;  // the draw's copy of a level
};

}  // namespace ZOR
