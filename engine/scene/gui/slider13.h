#pragma once
// The drawn slider: one texture cut into 13 equal columns, the three states
// of the start button, the end button and the thumb, the track's two caps,
// its middle and its fill; middle and fill repeat along the track.
#include <string>

#include "engine/scene/gui/base_slider.h"

namespace ZOR {

class ZC_QUAD;
struct ZS_TEXTURE;

class ZC_GUI_SLIDER13 : public ZC_BASESLIDER {
public:
    enum Piece { START_CAP, END_CAP, MIDDLE, FILL, PIECE_COUNT };

    ZC_GUI_SLIDER13(int id, const std::string& textureName, float radius, float buttonDistance, float min, float max,
                    float step, float value, const ZS_VECTOR2& start, const ZS_VECTOR2& end);
    ~ZC_GUI_SLIDER13() override;

    void draw() override;
    // A release that answered calls the click hook a second time.
    ZS_GUI_EVENT* onMouseUp() override;
    void loadResources() override;
    void releaseResources() override;
    void setAlpha(float value) override;

    std::string textureName;
    ZS_TEXTURE* texture = nullptr;
    ZC_QUAD* partQuads[PART_COUNT] = {};   // owned, on the part transforms
    ZC_QUAD* pieceQuads[PIECE_COUNT] = {};  // owned, each on a transform of its own
    float partWidth = 0, partHeight = 0;  // one column
    float middleLength = 0, fillLength = 0;
    bool created = false;

protected:
    void refresh() override;

private:
    float trackAngle() const;
    void placePiece(int piece, float x, float y, float rotation);
};

}  // namespace ZOR
