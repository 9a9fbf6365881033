#include "engine/scene/gui/panel9.h"

#include <algorithm>

#include "engine/core/hooks.h"
#include "engine/core/render/quad.h"
#include "engine/core/render/texture.h"
#include "engine/core/render/transform.h"
#include "engine/scene/gui/gui_resources.h"

namespace ZOR {

namespace {

constexpr RenderState kWrapU = 1u << 15;
constexpr RenderState kWrapV = 1u << 16;

// Each piece repeats only along the way it is stretched, so that its far
// side does not bleed into its near one.
constexpr RenderState kWrapOf[ZC_GUI_PANEL9::PIECES] = {0, kWrapU, 0, kWrapV, kWrapU | kWrapV, kWrapV, 0, kWrapU, 0};

}  // namespace

ZC_GUI_PANEL9::ZC_GUI_PANEL9(int id) : ZC_GUI_OBJECT(id)
{
    typeCode = GUI_TYPE_PANEL9;
}

ZC_GUI_PANEL9::~ZC_GUI_PANEL9()
{
    for (ZC_QUAD* quad : quads) {
        if (quad)
            releaseGuiTexture(quad->texture);
        delete quad;
    }
    delete grabHook;
}

void ZC_GUI_PANEL9::draw()
{
    if (!created)
        return;
    for (ZC_QUAD* quad : quads)
        quad->draw();
}

ZS_GUI_EVENT* ZC_GUI_PANEL9::onMouseMove()
{
    return created ? grip.move(*this, area, movable, grabHook) : nullptr;
}

ZS_GUI_EVENT* ZC_GUI_PANEL9::onMouseDown()
{
    return created ? grip.down(*this) : nullptr;
}

ZS_GUI_EVENT* ZC_GUI_PANEL9::onMouseUp()
{
    return created ? grip.up(*this) : nullptr;
}

void ZC_GUI_PANEL9::setSize(int newWidth, int newHeight)
{
    width = std::max(minWidth, float(newWidth));
    height = std::max(minHeight, float(newHeight));
    area.sizeX = width;
    area.sizeY = height;
    if (created)
        layout();
}

void ZC_GUI_PANEL9::loadResources()
{
    if (created) {
        for (int i = 0; i < PIECES; ++i)
            if (isDefaultTexture(quads[i]->texture))
                quads[i]->setTexture(acquireGuiTexture(textureNames[i]));
        setAlpha(alpha);
        return;
    }
    for (int i = 0; i < PIECES; ++i) {
        ZS_TEXTURE* texture = acquireGuiTexture(textureNames[i]);
        if (!texture)
            return;  // no renderer
        quads[i] = new ZC_QUAD();
        quads[i]->setTextureWhole(texture, nullptr);
        pieceWidth[i] = float(texture->width);
        pieceHeight[i] = float(texture->height);
        quads[i]->transform->parent = transform;
        quads[i]->renderState |= kWrapOf[i];
    }
    minWidth = pieceWidth[TOP_LEFT] + pieceWidth[TOP_RIGHT];
    minHeight = pieceHeight[TOP_LEFT] + pieceHeight[BOTTOM_LEFT];
    // A size below the corners would turn the middle inside out: it is raised
    // to the corners' minimum now that they are known.
    width = std::max(width, minWidth);
    height = std::max(height, minHeight);
    area.kind = HIT_RECTANGLE;
    area.sizeX = width;
    area.sizeY = height;
    area.transform = transform;
    created = true;
    layout();
    setAlpha(alpha);
}

void ZC_GUI_PANEL9::layout()
{
    const float cw = width - pieceWidth[TOP_LEFT] - pieceWidth[TOP_RIGHT];
    const float ch = height - pieceHeight[TOP_LEFT] - pieceHeight[BOTTOM_LEFT];
    // The hit area measures from the pivot: it is the panel's centre.
    transform->pivotX = width / 2;
    transform->pivotY = height / 2;
    // The centre sits on the widget's position; every other piece lies edge to
    // edge against it. Pieces are placed by their upper left corners.
    const float left = -cw / 2, top = -ch / 2, right = cw / 2, bottom = ch / 2;
    auto place = [&](int piece, float x, float y, float w, float h, bool tiled) {
        ZC_QUAD* quad = quads[piece];
        quad->resize(w, h);
        if (tiled)
            quad->cropTexels();
        else
            quad->showPart(0, 0, 1, 1);
        quad->setHotSpot(0, 0, 0);
        quad->transform->positionX = x;
        quad->transform->positionY = y;
    };
    auto w = [&](int piece) { return pieceWidth[piece]; };
    auto h = [&](int piece) { return pieceHeight[piece]; };
    place(TOP_LEFT, left - w(TOP_LEFT), top - h(TOP_LEFT), w(TOP_LEFT), h(TOP_LEFT), false);
    place(TOP, left, top - h(TOP), cw, h(TOP), true);
    place(TOP_RIGHT, right, top - h(TOP_RIGHT), w(TOP_RIGHT), h(TOP_RIGHT), false);
    place(LEFT, left - w(LEFT), top, w(LEFT), ch, true);
    place(CENTRE, left, top, cw, ch, true);
    place(RIGHT, right, top, w(RIGHT), ch, true);
    place(BOTTOM_LEFT, left - w(BOTTOM_LEFT), bottom, w(BOTTOM_LEFT), h(BOTTOM_LEFT), false);
    place(BOTTOM, left, bottom, cw, h(BOTTOM), true);
    place(BOTTOM_RIGHT, right, bottom, w(BOTTOM_RIGHT), h(BOTTOM_RIGHT), false);
}

void ZC_GUI_PANEL9::releaseResources()
{
    for (ZC_QUAD* quad : quads)
        if (quad)
            quad->setTexture(releaseGuiTexture(quad->texture));
}

void ZC_GUI_PANEL9::setAlpha(float value)
{
    for (ZC_QUAD* quad : quads)
        applyMeshAlpha(quad, value);
}

}  // namespace ZOR
