#include "engine/scene/gui/progress_bar.h"

#include <pugixml.hpp>

#include "engine/core/render/texture.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/gui/gui_resources.h"

namespace ZOR {

namespace {

void shareTransform(G_SPRITE& sprite, ZS_TRANSFORM3* transform)
{
    if (sprite.ownsTransform)
        delete sprite.mesh.transform;
    sprite.ownsTransform = false;
    sprite.mesh.transform = transform;
}

void showTexels(G_SPRITE& sprite, float left, float right)
{
    ZS_VERTEX* v = sprite.mesh.vertices;
    v[0].u = v[3].u = left;
    v[1].u = v[2].u = right;
    v[0].v = v[1].v = 0;
    v[2].v = v[3].v = 1;
}

}  // namespace

ZC_GUI_PROGRESS_BAR::ZC_GUI_PROGRESS_BAR() : ZC_BASEPROGRESS(-1)
{
    typeCode = GUI_TYPE_PROGRESS_BAR;
    shareTransform(back, transform);
    shareTransform(fill, transform);
}

ZC_GUI_PROGRESS_BAR::~ZC_GUI_PROGRESS_BAR() = default;  // the sprites give their textures back

void ZC_GUI_PROGRESS_BAR::loadXml(const pugi::xml_node& element)
{
    event.id = stringToInt(element.attribute("ID").value());
    back.loadXml(element);
    fill.loadXml(element);
}

void ZC_GUI_PROGRESS_BAR::setValue()
{
    if (fullWidth < 0)
        return;
    fill.setSize(fraction * fullWidth, fullHeight);
    showTexels(fill, 0.5f, 0.5f + 0.5f * fraction);
}

void ZC_GUI_PROGRESS_BAR::draw()
{
    if (fullWidth < 0)
        return;
    // The sprites share one transform: each puts its own pivot in place.
    back.setHotSpot(back.hotSpot);
    const float pivotX = transform->pivotX, pivotY = transform->pivotY;
    back.draw();
    if (fraction <= 0)
        return;
    // The fill takes the back's pivot, so that it starts at the back's left
    // edge and grows to the right (for the centred back: its middle left
    // point moved right by half the full width).
    transform->pivotX = pivotX;
    transform->pivotY = pivotY;
    fill.draw();
}

void ZC_GUI_PROGRESS_BAR::loadResources()
{
    back.acquireTexture();
    fill.acquireTexture();
    if (fullWidth < 0) {
        // A missing texture leaves the sprite unsized: the default texture's size stands in.
        const bool sized = back.width >= 0 && back.height >= 0;
        const float width = sized ? back.width : back.mesh.texture ? float(back.mesh.texture->width) : 0.0f;
        fullWidth = float(int(width) / 2);
        fullHeight = sized ? back.height : back.mesh.texture ? float(back.mesh.texture->height) : 0.0f;
    }
    back.setSize(fullWidth, fullHeight);
    showTexels(back, 0.0f, 0.5f);
    setValue();
    setAlpha(alpha);
}

void ZC_GUI_PROGRESS_BAR::releaseResources()
{
    back.releaseTexture();
    fill.releaseTexture();
}

void ZC_GUI_PROGRESS_BAR::setAlpha(float value)
{
    applyMeshAlpha(&back.mesh, value);
    applyMeshAlpha(&fill.mesh, value);
}

}  // namespace ZOR
