#pragma once
// The simple horizontal slider: a runner dragged over a track, value 0..1.
// The track texture holds the empty track in its left half and the full one
// in its right half; the full part is drawn up to the runner's centre.
#include <string>

#include "engine/core/render/transform.h"
#include "engine/scene/gui/gui_object.h"
#include "engine/scene/gui/hit_area.h"

namespace ZOR {

class ZC_QUAD;

class ZC_GUI_SIMPLE_SLIDER : public ZC_GUI_OBJECT {
public:
    ZC_GUI_SIMPLE_SLIDER(int id, const std::string& trackTextureName, const std::string& runnerTextureName);
    ~ZC_GUI_SIMPLE_SLIDER() override;

    void draw() override;
    // Any release ends a drag (8).
    ZS_GUI_EVENT* onMouseUp() override;
    // Any press on the runner starts a drag (7).
    ZS_GUI_EVENT* onMouseDown() override;
    // While dragging the value follows the pointer (9).
    ZS_GUI_EVENT* onMouseMove() override;
    void loadResources() override;
    void releaseResources() override;
    void setAlpha(float value) override;

    // The value of a screen x over the track, clamped to it; without room to
    // travel the value stays as it is.
    void setValueFromX(int x);

    std::string trackTextureName;   // "PROGRESS"
    std::string runnerTextureName;  // "RUNNER"
    float runnerWidth = 0, runnerHeight = 0;
    float halfTrackWidth = 0;  // the track quad's width: half the texture's
    float trackHeight = 0;
    ZC_QUAD* track = nullptr;   // owned, on trackTransform
    ZC_QUAD* fill = nullptr;    // owned, on fillTransform: the full part up to the runner
    ZC_QUAD* runner = nullptr;  // owned, on runnerTransform
    ZS_TRANSFORM3 trackTransform;   // under the widget's transform
    ZS_TRANSFORM3 fillTransform;    // under the track's
    ZS_TRANSFORM3 runnerTransform;  // under the track's
    ZS_HIT_AREA runnerArea;
    float travel = 0;  // how far the runner's centre moves
    float value = 0;   // 0..1
    bool dragging = false;
    bool created = false;
};

}  // namespace ZOR
