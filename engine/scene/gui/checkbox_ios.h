#pragma once
// The sliding on/off switch: a knob that glides across its track in 0.3 s.
// It toggles, and answers a click, on the press itself.
#include <string>

#include "engine/core/render/transform.h"
#include "engine/core/types.h"
#include "engine/scene/bots/bot_list.h"
#include "engine/scene/gui/checkbox_interface.h"
#include "engine/scene/gui/hit_area.h"

namespace ZOR {

class ZC_QUAD;

class ZC_GUI_CHECKBOX_IOS : public ZC_GUI_CHECKBOX_INTERFACE {
public:
    ZC_GUI_CHECKBOX_IOS(int id, const std::string& trackTextureName, const std::string& knobTextureName);
    ~ZC_GUI_CHECKBOX_IOS() override;

    // Steps the slide; never answers.
    ZS_GUI_EVENT* update() override;
    // Track, then knob, whatever `visible` says.
    void draw() override;
    ZS_GUI_EVENT* onMouseDown() override;
    void loadResources() override;
    void releaseResources() override;
    void setAlpha(float value) override;

    bool isChecked() override { return checked; }
    // A slide is started unless immediate; a press while the knob slides
    // changes nothing. An immediate call always applies and ends any slide, and
    // a call before the quads exist is kept for them.
    void setChecked(bool checked, bool immediate) override;

    ZS_HIT_AREA area;  // the track's size on the widget's transform, once created
    bool ready = true;    // false while the knob slides
    bool checked = true;  // the switch starts on
    ZS_VECTOR3 onPosition;
    ZS_VECTOR3 offPosition;
    ZC_QUAD* trackQuad = nullptr;  // owned; shares the widget's transform
    ZC_QUAD* knobQuad = nullptr;   // owned, on knobTransform
    ZS_TRANSFORM3 knobTransform;   // under the widget's transform
    std::string trackTextureName;
    std::string knobTextureName;
    ZC_BOT_LIST bots;  // the knob's slide
    bool created = false;

private:
    static void slideDone(void* self);
    void placeKnob(const ZS_VECTOR3& at);
};

}  // namespace ZOR
