#pragma once
// The push button: one texture holding five frames side by side (normal,
// hovered, pressed, unused, disabled). A click is a hover, a left press and a
// left release with the pointer staying on the button in between.
#include <string>

#include "engine/scene/gui/gui_object.h"

namespace ZOR {

class ZC_QUAD;

class ZC_GUI_BUTTON5 : public ZC_GUI_OBJECT {
public:
    enum State { NORMAL = 0, HOVERED = 1, PRESSED = 2, DISABLED = 4 };

    ZC_GUI_BUTTON5(int id, const std::string& textureName);
    ~ZC_GUI_BUTTON5() override;

    // Polls the hover every 0.1 s; never answers.
    ZS_GUI_EVENT* update() override;
    void draw() override;
    ZS_GUI_EVENT* onMouseUp() override;
    ZS_GUI_EVENT* onMouseDown() override;
    ZS_GUI_EVENT* onMouseMove() override;
    // Also shows the normal or the disabled frame; before the quad exists the
    // state waits for it.
    void setEnabled(bool value) override;
    void loadResources() override;
    void releaseResources() override;
    void setAlpha(float value) override;

    void setState(int newState);
    void resetState() { setState(NORMAL); }
    // Strictly inside the frame, in the transform's unscaled local space.
    bool containsPointer() const;
    void updateHover();

    int state = NORMAL;  // always the frame shown
    ZC_QUAD* quad = nullptr;  // owned; shares the widget's transform
    std::string textureName;
    float hoverTimer = 0.0f;
};

}  // namespace ZOR
