/*
 * Runs an on/off switch by moving a knob quad between two offsets from the widget's position. A
 * press or a setChecked call flips checked at once, then starts a move bot that update steps;
 * ready is false until the bot's callback sets it, and meanwhile further animated changes are
 * dropped. loadResources works out the two offsets, so calls before it only store the value.
 */
#include "engine/scene/gui/checkbox_ios.h"

#include "engine/core/render/quad.h"
#include "engine/core/render/texture.h"
#include "engine/scene/bots/move_bot.h"
#include "engine/scene/gui/gui_resources.h"

namespace ZOR {

namespace {

constexpr float kSlideTime = 0.3f;

}  // namespace

ZC_GUI_CHECKBOX_IOS::ZC_GUI_CHECKBOX_IOS(int id, const std::string& trackTextureName,
                                         const std::string& knobTextureName)
    : ZC_GUI_CHECKBOX_INTERFACE(id), trackTextureName(trackTextureName), knobTextureName(knobTextureName)
{
    typeCode = GUI_TYPE_SWITCH;
    // Makes knob positions offsets from the widget, so the knob follows wherever it is moved.
    knobTransform.parent = transform;
}

ZC_GUI_CHECKBOX_IOS::~ZC_GUI_CHECKBOX_IOS()
{
    // The slide points at knobTransform and at this widget, so it goes before they do.
    bots.clear();
    for (ZC_QUAD* quad : {trackQuad, knobQuad}) {
        if (quad)
            releaseGuiTexture(quad->texture);
        delete quad;
    }
}

void ZC_GUI_CHECKBOX_IOS::placeKnob(const ZS_VECTOR3& at)
{
    knobTransform.positionX = at.x;
    knobTransform.positionY = at.y;
    knobTransform.positionZ = 0;
}

void ZC_GUI_CHECKBOX_IOS::slideDone(void* self)
{
    static_cast<ZC_GUI_CHECKBOX_IOS*>(self)->ready = true;
}

void ZC_GUI_CHECKBOX_IOS::setChecked(bool value, bool immediate)
{
    if (!knobQuad) {
        checked = value;  // the knob is placed by it when the quads are made
        return;
    }
    if (immediate) {
        // A running slide would go on moving the knob, so it is dropped, and ready is set here
        // without waiting for its callback.
        bots.clear();
        ready = true;
        checked = value;
        placeKnob(checked ? onPosition : offPosition);
        return;
    }
    // Each slide thus starts with the knob at rest on one side.
    if (value == checked || !ready)
        return;
    checked = value;
    const ZS_VECTOR3& target = checked ? onPosition : offPosition;
    ready = false;
    auto* slide = new ZCBot_Move(&knobTransform, knobTransform.positionX, knobTransform.positionY,
                                 knobTransform.positionZ, target.x, target.y, target.z, kSlideTime, 0.0f);
    slide->callback = {this, &ZC_GUI_CHECKBOX_IOS::slideDone};
    bots.add(slide);
}

ZS_GUI_EVENT* ZC_GUI_CHECKBOX_IOS::onMouseDown()
{
    event.code = GUI_EVENT_NONE;
    float x = 0, y = 0;
    pointerPosition(x, y);
    if (!created || !area.contains(x, y))
        return nullptr;
    setChecked(!checked, false);
    return answer(GUI_EVENT_CLICK);
}

ZS_GUI_EVENT* ZC_GUI_CHECKBOX_IOS::update()
{
    // Dispatch skips a disabled widget, so its slide stands still until it is enabled.
    bots.update();
    return nullptr;
}

void ZC_GUI_CHECKBOX_IOS::draw()
{
    if (!created)
        return;
    trackQuad->draw();
    knobQuad->draw();
}

void ZC_GUI_CHECKBOX_IOS::loadResources()
{
    if (created) {
        if (isDefaultTexture(trackQuad->texture))
            trackQuad->setTexture(acquireGuiTexture(trackTextureName));
        if (isDefaultTexture(knobQuad->texture))
            knobQuad->setTexture(acquireGuiTexture(knobTextureName));
        setAlpha(alpha);
        return;
    }
    ZS_TEXTURE* track = acquireGuiTexture(trackTextureName);
    ZS_TEXTURE* knob = acquireGuiTexture(knobTextureName);
    // Both textures are needed before a quad is made, so created means both quads exist.
    if (!track || !knob)
        return;
    trackQuad = new ZC_QUAD();
    trackQuad->setTextureWhole(track, transform);
    trackQuad->setHotSpot(4, 0, 0);
    knobQuad = new ZC_QUAD();
    knobQuad->setTextureWhole(knob, &knobTransform);
    knobQuad->setHotSpot(4, 0, 0);
    area.kind = HIT_RECTANGLE;
    area.sizeX = trackQuad->width();
    area.sizeY = trackQuad->height();
    area.transform = transform;
    // With a track 100 wide and a knob 40 wide the gap is 30: on sits at -30, off at 30.
    const float gap = (trackQuad->width() - knobQuad->width()) * 0.5f;
    onPosition = {-gap, 0, 0};
    offPosition = {gap, 0, 0};
    placeKnob(checked ? onPosition : offPosition);
    created = true;
    setAlpha(alpha);
}

void ZC_GUI_CHECKBOX_IOS::releaseResources()
{
    for (ZC_QUAD* quad : {trackQuad, knobQuad})
        if (quad)
            quad->setTexture(releaseGuiTexture(quad->texture));
}

void ZC_GUI_CHECKBOX_IOS::setAlpha(float value)
{
    applyMeshAlpha(trackQuad, value);
    applyMeshAlpha(knobQuad, value);
}

}  // namespace ZOR
