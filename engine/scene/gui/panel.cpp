/*
 * Shows one textured quad and lets the pointer act on it. The first loadResources that obtains a
 * texture makes the quad, sets up the hit area and sets created; until then the mouse handlers
 * answer nothing. After that they pass on to the shared grip, which keeps the hover and drag
 * state. The size is held by the fields, the quad and the hit area, and setSize keeps the three
 * equal.
 */
#include "engine/scene/gui/panel.h"

#include "engine/core/hooks.h"
#include "engine/core/render/quad.h"
#include "engine/scene/gui/gui_resources.h"

namespace ZOR {

ZC_GUI_PANEL::ZC_GUI_PANEL(int id, const std::string& textureName) : ZC_GUI_OBJECT(id), textureName(textureName)
{
    typeCode = GUI_TYPE_PANEL;
}

ZC_GUI_PANEL::~ZC_GUI_PANEL()
{
    // The texture goes back first, because its pointer is read from the quad deleted next.
    if (quad)
        releaseGuiTexture(quad->texture);
    delete quad;
    delete grabHook;
}

void ZC_GUI_PANEL::draw()
{
    if (quad && visible)
        quad->draw();
}

ZS_GUI_EVENT* ZC_GUI_PANEL::onMouseMove()
{
    return created ? grip.move(*this, area, movable, grabHook) : nullptr;
}

ZS_GUI_EVENT* ZC_GUI_PANEL::onMouseDown()
{
    return created ? grip.down(*this) : nullptr;
}

ZS_GUI_EVENT* ZC_GUI_PANEL::onMouseUp()
{
    return created ? grip.up(*this) : nullptr;
}

void ZC_GUI_PANEL::setSize(int newWidth, int newHeight)
{
    width = float(newWidth);
    height = float(newHeight);
    if (quad) {
        quad->resize(width, height);
        quad->setHotSpot(4, 0, 0);
    }
    area.sizeX = width;
    area.sizeY = height;
}

void ZC_GUI_PANEL::loadResources()
{
    if (!created) {
        ZS_TEXTURE* texture = acquireGuiTexture(textureName);
        // created stays false, so a later call tries again.
        if (!texture)
            return;
        quad = new ZC_QUAD();
        quad->setTextureWhole(texture, transform);
        // Only 0 by 0 counts as no size set and takes the texture's own; 200 by 0 is kept.
        if (width == 0 && height == 0) {
            width = quad->width();
            height = quad->height();
        } else {
            quad->resize(width, height);
        }
        quad->setHotSpot(4, 0, 0);
        area.kind = HIT_RECTANGLE;
        area.sizeX = width;
        area.sizeY = height;
        area.transform = transform;
        created = true;
    } else if (isDefaultTexture(quad->texture)) {
        quad->setTexture(acquireGuiTexture(textureName));
    }
    setAlpha(alpha);
}

void ZC_GUI_PANEL::releaseResources()
{
    if (quad)
        quad->setTexture(releaseGuiTexture(quad->texture));
}

void ZC_GUI_PANEL::setAlpha(float value)
{
    applyMeshAlpha(quad, value);
}

}  // namespace ZOR
