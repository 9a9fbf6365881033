#pragma once
// The five-frame checkbox: normal, hovered, pressed, the check mark (drawn over
// one of the first three while checked) and an unused frame.
#include <string>

#include "engine/scene/gui/checkbox_interface.h"
#include "engine/scene/gui/hit_area.h"

namespace ZOR {

class ZC_QUAD;

class ZC_GUI_CHECKBOX5 : public ZC_GUI_CHECKBOX_INTERFACE {
public:
    enum State { NORMAL = 0, HOVERED = 1, PRESSED = 2, CHECKED = 3 };

    ZC_GUI_CHECKBOX5(int id, const std::string& textureName);
    ~ZC_GUI_CHECKBOX5() override;

    void draw() override;
    ZS_GUI_EVENT* onMouseUp() override;
    ZS_GUI_EVENT* onMouseDown() override;
    ZS_GUI_EVENT* onMouseMove() override;
    // Needs the quad: before it exists there is nothing to resize.
    void setSize(int width, int height) override;
    void loadResources() override;
    void releaseResources() override;
    void setAlpha(float value) override;

    bool isChecked() override { return state == CHECKED; }
    // No event and no hook; the second argument means nothing here.
    void setChecked(bool checked, bool immediate) override;

    bool hoverWhileChecked = false;
    bool pressPending = false;
    ZS_HIT_AREA area;  // one frame's size on the widget's transform, once created
    std::string textureName;
    int state = NORMAL;
    ZC_QUAD* quad = nullptr;  // owned; shares the widget's transform
    bool created = false;

private:
    void showFrame(int frame);
};

}  // namespace ZOR
