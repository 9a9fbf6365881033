/*
 * Runs a push button that shows one frame of a five-frame strip. Mouse moves and a timed poll both
 * end in updateHover, which switches between NORMAL and HOVERED and sets focus; a press needs
 * HOVERED with focus, a click PRESSED with focus. The mouse handlers return nothing until
 * loadResources has made the quad.
 */
#include "engine/scene/gui/button5.h"

#include "engine/core/engine_globals.h"
#include "engine/core/render/quad.h"
#include "engine/core/render/texture.h"
#include "engine/core/render/transform.h"
#include "engine/scene/gui/gui_resources.h"

namespace ZOR {

namespace {

constexpr int kFrames = 5;
constexpr float kHoverPeriod = 0.1f;

}  // namespace

ZC_GUI_BUTTON5::ZC_GUI_BUTTON5(int id, const std::string& textureName) : ZC_GUI_OBJECT(id), textureName(textureName)
{
    typeCode = GUI_TYPE_BUTTON;
}

ZC_GUI_BUTTON5::~ZC_GUI_BUTTON5()
{
    if (quad)
        releaseGuiTexture(quad->texture);
    delete quad;
}

void ZC_GUI_BUTTON5::setState(int newState)
{
    // Without a quad only the number is kept, and loadResources shows it later.
    state = newState;
    if (quad)
        quad->setStripFrame(kFrames, state);
}

bool ZC_GUI_BUTTON5::containsPointer() const
{
    if (!quad)
        return false;
    float x = 0, y = 0;
    pointerPosition(x, y);
    // Converts the pointer in place to the button's own space, so a frame 100 wide is hit at x = 1
    // and 99 but not at 0 or 100.
    ZS_TRANSFORM3::toLocal(x, y, *transform);
    return x > 0 && x < quad->width() && y > 0 && y < quad->height();
}

void ZC_GUI_BUTTON5::updateHover()
{
    if (quad && containsPointer()) {
        // PRESSED and DISABLED stay as they are under the pointer, and HOVERED does not fire the
        // enter hook twice.
        if (state != NORMAL)
            return;
        setState(HOVERED);
        callWidgetHook(hoverEnterHook, this);
        event.code = GUI_EVENT_HOVER_ENTER;
        focus = true;
    } else if (state == HOVERED || state == PRESSED) {
        setState(NORMAL);
        callWidgetHook(hoverLeaveHook, this);
        event.code = GUI_EVENT_HOVER_LEAVE;
        focus = false;
    }
}

ZS_GUI_EVENT* ZC_GUI_BUTTON5::update()
{
    hoverTimer += gFrameDelta;
    // The poll notices a button that moves under a resting pointer; hooks run, but the event is
    // not returned.
    if (hoverTimer >= kHoverPeriod) {
        updateHover();
        hoverTimer = 0.0f;
    }
    return nullptr;
}

ZS_GUI_EVENT* ZC_GUI_BUTTON5::onMouseMove()
{
    if (!quad)
        return nullptr;
    event.code = GUI_EVENT_NONE;
    updateHover();
    return answer();
}

ZS_GUI_EVENT* ZC_GUI_BUTTON5::onMouseDown()
{
    if (!quad)
        return nullptr;
    event.code = GUI_EVENT_NONE;
    if (focus && state == HOVERED && leftPressed()) {
        setState(PRESSED);
        callWidgetHook(pressHook, this);
        event.code = GUI_EVENT_PRESS;
    }
    return answer();
}

ZS_GUI_EVENT* ZC_GUI_BUTTON5::onMouseUp()
{
    if (!quad)
        return nullptr;
    event.code = GUI_EVENT_NONE;
    if (!(focus && state == PRESSED && leftReleased()))
        return nullptr;
    setState(containsPointer() ? HOVERED : NORMAL);
    callWidgetHook(clickHook, this);
    return answer(GUI_EVENT_CLICK);
}

void ZC_GUI_BUTTON5::setEnabled(bool value)
{
    ZC_GUI_OBJECT::setEnabled(value);
    setState(value ? NORMAL : DISABLED);
}

void ZC_GUI_BUTTON5::draw()
{
    if (quad && visible)
        quad->draw();
}

void ZC_GUI_BUTTON5::loadResources()
{
    if (!quad) {
        ZS_TEXTURE* texture = acquireGuiTexture(textureName);
        if (!texture)
            return;  // no renderer: nothing can be drawn
        quad = new ZC_QUAD();
        quad->setTextureWhole(texture, transform);
        // A 500 by 80 strip gives a quad of 100 by 80, which is also the hit size.
        quad->resize(float(texture->width) / kFrames, float(texture->height));
        quad->setHotSpot(4, 0, 0);
        quad->setStripFrame(kFrames, state);
    } else if (isDefaultTexture(quad->texture)) {
        // The quad keeps its size and state; only a default texture is replaced.
        quad->setTexture(acquireGuiTexture(textureName));
    }
    setAlpha(alpha);
}

void ZC_GUI_BUTTON5::releaseResources()
{
    if (quad)
        quad->setTexture(releaseGuiTexture(quad->texture));
}

void ZC_GUI_BUTTON5::setAlpha(float value)
{
    applyMeshAlpha(quad, value);
}

}  // namespace ZOR
