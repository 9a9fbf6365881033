#pragma once
// A sprite or animation placed in the GUI tree. Images that share a texture
// are drawn one after another by the container.
#include <string>

#include "engine/scene/gui/gui_object.h"

namespace pugi {
class xml_node;
}

namespace ZOR {

class G_ANIMATION;

class ZC_GUI_IMAGE : public ZC_GUI_OBJECT {
public:
    // The id from "ID"; the element is also the animation's description, and
    // its "HOT_SPOT" attribute names the pivot.
    explicit ZC_GUI_IMAGE(const pugi::xml_node& element);
    ~ZC_GUI_IMAGE() override;

    // Steps the animation; never answers.
    ZS_GUI_EVENT* update() override;
    void draw() override;
    // An image sets no event code of its own: it answers only a code set from outside.
    ZS_GUI_EVENT* onMouseUp() override { return answer(); }
    ZS_GUI_EVENT* onMouseDown() override { return answer(); }
    float getWidth() override;
    float getHeight() override;
    uintptr_t getBatchKey() override;
    void loadResources() override;
    void releaseResources() override;
    void setAlpha(float value) override;

    // Only renames while the default texture shows; otherwise swaps at once.
    void setTexture(const std::string& name);

    G_ANIMATION* animation;  // owned; its transform is the widget's
};

}  // namespace ZOR
