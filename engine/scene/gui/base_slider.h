#pragma once
// The general slider: a thumb running along a segment between two step
// buttons, each with a round hit area. It keeps the geometry, the value and the
// state machine; its drawn form is the 13-part slider.
#include "engine/core/render/transform.h"
#include "engine/core/types.h"
#include "engine/scene/gui/gui_object.h"
#include "engine/scene/gui/hit_area.h"

namespace ZOR {

struct ZS_HOOK;

class ZC_BASESLIDER : public ZC_GUI_OBJECT {
public:
    enum Part { START_BUTTON, END_BUTTON, THUMB, PART_COUNT };
    enum PartState { PART_NORMAL = 0, PART_HOVERED = 1, PART_PRESSED = 2 };

    // start and end are in the parent's space; the widget sits at their middle.
    ZC_BASESLIDER(int id, float radius, float thumbSize, float buttonDistance, float min, float max, float step,
                  float value, const ZS_VECTOR2& start, const ZS_VECTOR2& end);
    ~ZC_BASESLIDER() override;

    ZS_GUI_EVENT* update() override;
    ZS_GUI_EVENT* onMouseUp() override;
    ZS_GUI_EVENT* onMouseDown() override;
    ZS_GUI_EVENT* onMouseMove() override;

    // Clamped to the range; places the thumb and calls the value-changed hook.
    virtual void setValue(float newValue);
    void setRange(float newMin, float newMax);
    // Within an ellipse around the segment.
    bool isPointerNearTrack() const;

    // Lays the segment out again for a thumb of this size, keeping the value.
    void layout(float newThumbSize);

    float buttonOffset = 0;
    float min, max, step, value;
    ZS_VECTOR2 start, end;  // the segment as read, relative to the widget once laid out
    float thumbSize;
    int states[PART_COUNT] = {};
    bool dragging = false;
    ZS_VECTOR2 stepVector;
    ZS_VECTOR2 buttonOffsetVector;
    ZS_VECTOR2 direction;
    ZS_HIT_AREA areas[PART_COUNT];
    ZS_TRANSFORM3 partTransforms[PART_COUNT];  // under the widget's transform
    ZS_HOOK* valueChangedHook = nullptr;       // owned
    float buttonDistance;
    float radius;

protected:
    // After the value, a hover, a press or a release changed what is shown.
    virtual void refresh() {}

private:
    ZS_VECTOR2 partPosition(int part) const;
    void placePart(int part, const ZS_VECTOR2& at);
    void stepBy(float delta);
    int hoverParts();
    void drag();

    ZS_VECTOR2 readStart, readEnd;  // in the parent's space, for a new layout
};

}  // namespace ZOR
