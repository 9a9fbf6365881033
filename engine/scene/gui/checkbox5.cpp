/*
 * Runs a checkbox whose state number is also its frame in the strip. onMouseMove tracks the hover
 * against the hit area, onMouseDown marks a press as pending, and onMouseUp turns a pending press
 * into a toggle. A checked box has no separate hovered or pressed state, so hoverWhileChecked and
 * pressPending carry that, and draw uses them to pick the box under the mark.
 */
#include "engine/scene/gui/checkbox5.h"

#include "engine/core/render/quad.h"
#include "engine/core/render/texture.h"
#include "engine/scene/gui/gui_resources.h"

namespace ZOR {

namespace {

constexpr int kFrames = 5;

}  // namespace

ZC_GUI_CHECKBOX5::ZC_GUI_CHECKBOX5(int id, const std::string& textureName)
    : ZC_GUI_CHECKBOX_INTERFACE(id), textureName(textureName)
{
    typeCode = GUI_TYPE_CHECKBOX;
}

ZC_GUI_CHECKBOX5::~ZC_GUI_CHECKBOX5()
{
    if (quad)
        releaseGuiTexture(quad->texture);
    delete quad;
}

void ZC_GUI_CHECKBOX5::showFrame(int frame)
{
    if (quad)
        quad->setStripFrame(kFrames, frame);
}

void ZC_GUI_CHECKBOX5::setChecked(bool checked, bool)
{
    state = checked ? CHECKED : NORMAL;
    // Before the quad exists this shows nothing; loadResources shows the stored state once it
    // makes one.
    showFrame(state);
}

ZS_GUI_EVENT* ZC_GUI_CHECKBOX5::onMouseMove()
{
    event.code = GUI_EVENT_NONE;
    if (!created)
        return nullptr;
    // cursorX and cursorY are filled by dispatch on the way down, so this handler relies on being
    // called through it.
    if (area.contains(cursorX, cursorY)) {
        if (state == CHECKED) {
            // Every move over a checked box says so again.
            hoverWhileChecked = true;
            focus = true;
            callWidgetHook(hoverEnterHook, this);
            event.code = GUI_EVENT_HOVER_ENTER;
        } else if (state == NORMAL) {
            state = HOVERED;
            callWidgetHook(hoverEnterHook, this);
            event.code = GUI_EVENT_HOVER_ENTER;
            focus = true;
        }
    } else if (state == CHECKED) {
        hoverWhileChecked = false;
        pressPending = false;
    } else if (state == HOVERED) {
        state = NORMAL;
        pressPending = false;
        callWidgetHook(hoverLeaveHook, this);
        event.code = GUI_EVENT_HOVER_LEAVE;
        focus = false;
    }
    showFrame(state);
    return answer();
}

ZS_GUI_EVENT* ZC_GUI_CHECKBOX5::onMouseDown()
{
    // The pointer is not tested here: the last move decided it. From unchecked, 1 becomes 2; a
    // checked box under the pointer stays 3 and only gets pressPending.
    event.code = GUI_EVENT_NONE;
    if (state == HOVERED && focus)
        state = PRESSED;
    else if (!(state == CHECKED && hoverWhileChecked))
        return nullptr;
    showFrame(state);
    pressPending = true;
    callWidgetHook(pressHook, this);
    return answer(GUI_EVENT_PRESS);
}

ZS_GUI_EVENT* ZC_GUI_CHECKBOX5::onMouseUp()
{
    event.code = GUI_EVENT_NONE;
    if (!pressPending)
        return nullptr;
    // A full round from unchecked: moving in gives 1, the press 2, the release 3; then a move, a
    // press and a release give 1 again.
    if (state == CHECKED) {
        pressPending = false;
        state = HOVERED;  // unchecked, shown hovered
    } else if (state == PRESSED) {
        pressPending = false;
        state = CHECKED;
    } else {
        // A setChecked(false) between press and release leads here, and nothing toggles.
        return nullptr;
    }
    showFrame(state);
    callWidgetHook(clickHook, this);
    return answer(GUI_EVENT_CLICK);
}

void ZC_GUI_CHECKBOX5::draw()
{
    if (!quad || !visible)
        return;
    if (state != CHECKED) {
        quad->draw();
        return;
    }
    // The check mark is drawn over the box as the pointer finds it.
    showFrame(pressPending ? PRESSED : hoverWhileChecked ? HOVERED : NORMAL);
    quad->draw();
    // Comes last because it must cover the box, and it leaves the quad on the frame that matches
    // state.
    showFrame(CHECKED);
    quad->draw();
}

void ZC_GUI_CHECKBOX5::setSize(int width, int height)
{
    if (!quad)
        return;
    quad->resize(float(width), float(height));
    quad->setHotSpot(4, 0, 0);
    // The hit area follows the new size, or clicks would be tested against the old one.
    area.sizeX = float(width);
    area.sizeY = float(height);
}

void ZC_GUI_CHECKBOX5::loadResources()
{
    if (created) {
        if (isDefaultTexture(quad->texture))
            quad->setTexture(acquireGuiTexture(textureName));
    } else {
        ZS_TEXTURE* texture = acquireGuiTexture(textureName);
        // created stays false, so a later call tries again.
        if (!texture)
            return;
        quad = new ZC_QUAD();
        quad->setTextureWhole(texture, transform);
        quad->resize(float(texture->width) / kFrames, float(texture->height));
        quad->setHotSpot(4, 0, 0);
        showFrame(state);
        area.kind = HIT_RECTANGLE;
        area.sizeX = quad->width();
        area.sizeY = quad->height();
        area.transform = transform;
        created = true;
    }
    setAlpha(alpha);
}

void ZC_GUI_CHECKBOX5::releaseResources()
{
    if (quad)
        quad->setTexture(releaseGuiTexture(quad->texture));
}

void ZC_GUI_CHECKBOX5::setAlpha(float value)
{
    applyMeshAlpha(quad, value);
}

}  // namespace ZOR
