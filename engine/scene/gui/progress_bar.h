#pragma once
// The progress bar: one texture with the empty bar in its left half and the
// full bar in its right half; the fill grows from the left edge.
#include "engine/core/render/sprite.h"
#include "engine/scene/gui/base_progress.h"

namespace pugi {
class xml_node;
}

namespace ZOR {

struct ZS_HOOK;

class ZC_GUI_PROGRESS_BAR : public ZC_BASEPROGRESS {
public:
    ZC_GUI_PROGRESS_BAR();
    ~ZC_GUI_PROGRESS_BAR() override;

    // The id, then both sprites read the whole element as their description.
    void loadXml(const pugi::xml_node& element);

    void draw() override;
    void loadResources() override;
    void releaseResources() override;
    void setAlpha(float value) override;
    // Shows the fraction.
    void setValue() override;
    void setFraction(float value)
    {
        fraction = value;
        setValue();
    }

    float minimum = 0.0f;   // kept; only the fraction is shown
    float maximum = 100.0f;
    float fraction = 0.0f;  // 0..1
    ZS_HOOK* hook = nullptr;  // kept; nothing calls it
    float fullWidth = -1, fullHeight = -1;  // -1 until measured from the back sprite
    G_SPRITE back;
    G_SPRITE fill;  // both on the widget's transform
};

}  // namespace ZOR
