/*
 * Draws a slider at any angle from one texture of 13 equal columns, while its base class takes the
 * range, the value and the end points. Two buttons and a thumb show columns chosen by their
 * states; two caps, a middle and a fill lie between them. loadResources measures the columns, runs
 * the layout and makes the quads, then refresh turns the parts' positions and states into frames,
 * lengths and places. After a change to those, the picture is stale until refresh runs again.
 */
#include "engine/scene/gui/slider13.h"

#include <cmath>

#include "engine/core/render/quad.h"
#include "engine/core/render/sprite.h"
#include "engine/core/render/texture.h"
#include "engine/scene/gui/gui_resources.h"

namespace ZOR {

namespace {

constexpr int kColumns = 13;
// Three neighbouring columns belong to each part, one per state: the part that starts at 3 shows
// column 5 in state 2. A state above 2 would show a column of something else.
constexpr int kFirstColumn[ZC_BASESLIDER::PART_COUNT] = {0, 3, 6};
constexpr int kStartCapColumn = 9;
constexpr int kMiddleColumn = 10;
constexpr int kEndCapColumn = 11;
constexpr int kFillColumn = 12;
constexpr float kPi = 3.14159265358979f;
constexpr RenderState kWrapV = 1u << 16;

float defaultColumnWidth()
{
    // The base constructor needs a column width before the slider's own texture is acquired, so
    // the default texture lends one, or 1 stands in without it.
    ZS_TEXTURE* fallback = defaultTexture();
    return fallback ? float(fallback->width) / kColumns : 1.0f;
}

}  // namespace

ZC_GUI_SLIDER13::ZC_GUI_SLIDER13(int id, const std::string& textureName, float radius, float buttonDistance,
                                 float min, float max, float step, float value, const ZS_VECTOR2& start,
                                 const ZS_VECTOR2& end)
    : ZC_BASESLIDER(id, radius, defaultColumnWidth(), buttonDistance, min, max, step, value, start, end),
      textureName(textureName)
{
    typeCode = GUI_TYPE_SLIDER;
}

ZC_GUI_SLIDER13::~ZC_GUI_SLIDER13()
{
    // The quads share this one texture, so it is given back once and not per quad.
    releaseGuiTexture(texture);
    for (ZC_QUAD* quad : partQuads)
        delete quad;
    for (ZC_QUAD* quad : pieceQuads)
        delete quad;
}

// The direction's angle, turning clockwise on the screen from the x axis.
float ZC_GUI_SLIDER13::trackAngle() const
{
    // acos covers only 0 to pi, so the sign of y picks the half turn: direction (0, -1) gives pi /
    // 2, then 2 pi - pi / 2 = 3 pi / 2. The clamp catches an x rounded just past 1, for which acos
    // has no result.
    const float a = std::acos(std::max(-1.0f, std::min(1.0f, direction.x)));
    return direction.y > 0 ? a : 2 * kPi - a;
}

void ZC_GUI_SLIDER13::placePiece(int piece, float x, float y, float rotation)
{
    ZS_TRANSFORM3* t = pieceQuads[piece]->transform;
    t->positionX = x;
    t->positionY = y;
    t->rotationZ = rotation;
}

void ZC_GUI_SLIDER13::refresh()
{
    if (!created)
        return;
    for (int part = 0; part < PART_COUNT; ++part)
        partQuads[part]->setStripFrame(kColumns, kFirstColumn[part] + states[part]);

    const float angle = trackAngle();
    const float w = partWidth, d = buttonDistance;
    const ZS_TRANSFORM3& first = partTransforms[START_BUTTON];
    const ZS_TRANSFORM3& last = partTransforms[END_BUTTON];
    const ZS_TRANSFORM3& thumb = partTransforms[THUMB];
    for (ZS_TRANSFORM3& t : partTransforms)
        t.rotationZ = angle;
    // With columns 20 wide and d = 2 the cap's centre lies 20 * 1.5 = 30 from the button's, so the
    // cap spans 20 to 40 and ends where the middle begins.
    placePiece(START_CAP, first.positionX + direction.x * w * (d - 0.5f), first.positionY + direction.y * w * (d - 0.5f),
               angle);
    placePiece(END_CAP, last.positionX - direction.x * w * (d - 0.5f), last.positionY - direction.y * w * (d - 0.5f),
               angle);

    // Middle and fill are upright strips one column wide, turned a quarter
    // more so that they lie along the track; their texture repeats along it.
    const float px = first.positionX + direction.x * w * d, py = first.positionY + direction.y * w * d;
    const float qx = last.positionX - direction.x * w * d, qy = last.positionY - direction.y * w * d;
    // With those numbers and buttons 300 apart, the middle runs from 40 to 260 and is 220 long; a
    // thumb at 100 makes the fill 60 long.
    middleLength = std::max(0.0f, std::hypot(qx - px, qy - py));
    fillLength = std::max(0.0f, std::hypot(thumb.positionX - px, thumb.positionY - py));
    const float strip = angle - kPi / 2;
    const float lengths[2] = {middleLength, fillLength};
    const int pieces[2] = {MIDDLE, FILL};
    const int columns[2] = {kMiddleColumn, kFillColumn};
    for (int i = 0; i < 2; ++i) {
        ZC_QUAD* quad = pieceQuads[pieces[i]];
        quad->resize(w, lengths[i]);
        // A column 40 high repeats 220 / 40 = 5.5 times over that middle, so the pattern keeps its
        // scale at any length.
        const float repeats = partHeight > 0 ? lengths[i] / partHeight : 0.0f;
        // Half a texel in from the column's sides, so the filter does not reach the neighbours.
        const float half = texture && texture->width > 0 ? 0.5f / float(texture->width) : 0.0f;
        quad->showPart(float(columns[i]) / kColumns + half, 0, float(columns[i] + 1) / kColumns - half, repeats);
        quad->setHotSpot(4, 0, 0);
    }
    placePiece(MIDDLE, (px + qx) / 2, (py + qy) / 2, strip);
    placePiece(FILL, (px + thumb.positionX) / 2, (py + thumb.positionY) / 2, strip);
}

void ZC_GUI_SLIDER13::draw()
{
    if (!created)
        return;
    // The order layers the picture: the fill goes over the middle, and the thumb over the fill's
    // end, which lies at its centre.
    pieceQuads[START_CAP]->draw();
    pieceQuads[END_CAP]->draw();
    pieceQuads[MIDDLE]->draw();
    if (fillLength > 0)
        pieceQuads[FILL]->draw();
    for (ZC_QUAD* quad : partQuads)
        quad->draw();
}

ZS_GUI_EVENT* ZC_GUI_SLIDER13::onMouseUp()
{
    ZS_GUI_EVENT* answered = ZC_BASESLIDER::onMouseUp();
    // The hook runs only for a release that the base answered, and after the base has handled it.
    if (answered)
        callHookWithUserData(clickHook);
    return answered;
}

void ZC_GUI_SLIDER13::loadResources()
{
    if (created) {
        if (isDefaultTexture(texture)) {
            texture = acquireGuiTexture(textureName);
            for (ZC_QUAD* quad : partQuads)
                quad->setTexture(texture);
            for (ZC_QUAD* quad : pieceQuads)
                quad->setTexture(texture);
        }
        setAlpha(alpha);
        return;
    }
    texture = acquireGuiTexture(textureName);
    if (!texture)
        return;  // no renderer
    partWidth = float(texture->width) / kColumns;
    partHeight = float(texture->height);
    // The real column width replaces the default texture's in the layout.
    layout(partWidth);
    for (int part = 0; part < PART_COUNT; ++part) {
        partQuads[part] = new ZC_QUAD();
        partQuads[part]->setTextureWhole(texture, &partTransforms[part]);
        partQuads[part]->resize(partWidth, partHeight);
        partQuads[part]->setHotSpot(4, 0, 0);
    }
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        pieceQuads[piece] = new ZC_QUAD();
        pieceQuads[piece]->setTextureWhole(texture, nullptr);
        pieceQuads[piece]->transform->parent = transform;
        pieceQuads[piece]->resize(partWidth, partHeight);
        pieceQuads[piece]->setHotSpot(4, 0, 0);
    }
    pieceQuads[START_CAP]->setStripFrame(kColumns, kStartCapColumn);
    pieceQuads[END_CAP]->setStripFrame(kColumns, kEndCapColumn);
    // refresh gives these two pieces texture coordinates past 1 down the column, which repeat only
    // with this state.
    pieceQuads[MIDDLE]->renderState |= kWrapV;
    pieceQuads[FILL]->renderState |= kWrapV;
    // refresh returns at once while created is false, so the flag comes first.
    created = true;
    refresh();
    setAlpha(alpha);
}

void ZC_GUI_SLIDER13::releaseResources()
{
    if (!created)
        return;
    texture = releaseGuiTexture(texture);
    for (ZC_QUAD* quad : partQuads)
        quad->setTexture(texture);
    for (ZC_QUAD* quad : pieceQuads)
        quad->setTexture(texture);
}

void ZC_GUI_SLIDER13::setAlpha(float value)
{
    for (ZC_QUAD* quad : partQuads)
        applyMeshAlpha(quad, value);
    for (ZC_QUAD* quad : pieceQuads)
        applyMeshAlpha(quad, value);
}

}  // namespace ZOR
