#pragma once
// The nine-slice panel: fixed corners, edges and a centre that repeat their
// textures at one texel per unit, so the panel takes any size above its corners.
#include <string>

#include "engine/scene/gui/gui_object.h"
#include "engine/scene/gui/hit_area.h"
#include "engine/scene/gui/panel_grip.h"

namespace ZOR {

class ZC_QUAD;
struct ZS_HOOK;

class ZC_GUI_PANEL9 : public ZC_GUI_OBJECT {
public:
    // Row by row, as the "TX_r_c" keys name them.
    enum Piece { TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTRE, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT, PIECES };

    explicit ZC_GUI_PANEL9(int id);
    ~ZC_GUI_PANEL9() override;

    void draw() override;
    ZS_GUI_EVENT* onMouseUp() override;
    ZS_GUI_EVENT* onMouseDown() override;
    ZS_GUI_EVENT* onMouseMove() override;
    // Never below the corners' minimum once the textures are known.
    void setSize(int width, int height) override;
    void loadResources() override;
    void releaseResources() override;
    void setAlpha(float value) override;

    void layout();

    bool movable = false;
    ZS_HOOK* grabHook = nullptr;  // owned
    ZS_PANEL_GRIP grip;
    float width = 0, height = 0;
    float minWidth = 0, minHeight = 0;
    ZC_QUAD* quads[PIECES] = {};  // owned; each on a transform of its own under the widget's
    std::string textureNames[PIECES];
    float pieceWidth[PIECES] = {}, pieceHeight[PIECES] = {};  // texture sizes at creation
    bool created = false;
    ZS_HIT_AREA area;
};

}  // namespace ZOR
