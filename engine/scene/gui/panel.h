#pragma once
// A panel of one texture, which the pointer can drag around when it is movable.
#include <string>

#include "engine/scene/gui/gui_object.h"
#include "engine/scene/gui/hit_area.h"
#include "engine/scene/gui/panel_grip.h"

namespace ZOR {

class ZC_QUAD;
struct ZS_HOOK;

class ZC_GUI_PANEL : public ZC_GUI_OBJECT {
public:
    ZC_GUI_PANEL(int id, const std::string& textureName);
    ~ZC_GUI_PANEL() override;

    void draw() override;
    ZS_GUI_EVENT* onMouseUp() override;
    ZS_GUI_EVENT* onMouseDown() override;
    ZS_GUI_EVENT* onMouseMove() override;
    // A size set before the quad exists is applied when it is made.
    void setSize(int width, int height) override;
    void loadResources() override;
    void releaseResources() override;
    void setAlpha(float value) override;

    bool movable = true;
    ZS_HOOK* grabHook = nullptr;  // owned
    std::string textureName;
    float width = 0, height = 0;
    ZC_QUAD* quad = nullptr;  // owned; on the widget's transform, centred
    ZS_HIT_AREA area;         // on the widget's transform once created
    ZS_PANEL_GRIP grip;
    bool created = false;
};

}  // namespace ZOR
