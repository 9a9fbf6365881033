/*
 * Shows the number of hints as a section of the button's texture, slides the button between two
 * places and uses a hint once a pressed slide is over. A press runs disappear(true), which blocks
 * the control and hooks the end of the move; update drives the bots, and onSlideFinished then runs
 * the callback and unblocks. The slide therefore depends on regular updates. Show belongs after
 * load, since it sizes the button from the acquired texture.
 */
#include "game/gameplay/control_hint.h"

#include <pugixml.hpp>

#include "engine/core/engine_globals.h"
#include "engine/core/platform/input.h"
#include "engine/core/render/texture.h"
#include "engine/core/resources/resource_item.h"
#include "engine/scene/bots/base.h"
#include "engine/scene/bots/bot_color.h"
#include "engine/scene/bots/bot_move.h"
#include "game/gameplay/gameplay_services.h"

namespace {
constexpr ZOR::ZS_COLOR kOpaque = 0xFFFFFFFF;
constexpr ZOR::ZS_COLOR kClear = 0x00FFFFFF;
}  // namespace

gcControl_ButtonHint::gcControl_ButtonHint(ZOR::ZC_EVENT_DISPATCHER* hub, Closure<void()> useHint)
    : gcControl_Base("hint", CONTROL_HINT, hub), hintCallback(useHint) {
    // The hook's function is static, so the object travels as an integer and is cast back in
    // onSlideFinished. The control must stay at one address while a slide is pending.
    finishHook.userData = reinterpret_cast<intptr_t>(this);
    finishHook.function = &gcControl_ButtonHint::onSlideFinished;
    button.mesh.transform->parent = &transform;
    hint.mesh.transform->parent = &transform;
}

// The bots hold pointers to the sprite, the animation and finishHook, so they go before those
// members do.
gcControl_ButtonHint::~gcControl_ButtonHint() { bots.clear(); }

bool gcControl_ButtonHint::load() {
    pugi::xml_document* document = loadFile("hint_button");
    const pugi::xml_node root = controlRoot(*document);
    loadFrame(root);
    readFloat(root, "speed", speed);
    if (const pugi::xml_node node = root.child("hint")) {
        hint.loadXml(node);
        hint.mesh.transform->parent = &transform;
    }
    if (const pugi::xml_node node = root.child("button_sprite")) {
        button.loadXml(node);
        button.mesh.transform->parent = &transform;
        shownX = hiddenX = button.transform()->positionX;
        shownY = hiddenY = button.transform()->positionY;
    }
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    return true;
}

void gcControl_ButtonHint::showCountPicture() {
    // Each count takes a fifth of the texture's width: count 3 gives u from 0.6 to 0.8 and v from
    // 0 to 1. Vertices 0 and 3 share the first u, 0 and 1 the first v.
    const float u = float(count % 5) * 0.2f;
    const float v = float(count / 5);
    ZOR::ZS_VERTEX* vertices = button.mesh.vertices;
    if (vertices == nullptr || button.mesh.vertexCount < 4) return;
    vertices[0].u = vertices[3].u = u;
    vertices[1].u = vertices[2].u = u + 0.2f;
    vertices[0].v = vertices[1].v = v;
    vertices[2].v = vertices[3].v = v + 1.0f;
}

void gcControl_ButtonHint::setCount(int n) {
    count = n;
    showCountPicture();
    if (n != 0) appear();
    else disappear(false);
}

void gcControl_ButtonHint::appear() {
    bots.add(new ZOR::ZC_BOT_COLOR(speed, &hint.mesh, kOpaque, 0.0f));
    bots.add(new ZOR::ZC_BOT_MOVE(button.transform(), shownX, shownY, 0.0f, 0.0f, speed, 0.0f));
}

void gcControl_ButtonHint::disappear(bool withHook) {
    // Blocking before the slide starts keeps a second press from using another hint while the
    // button is still moving.
    if (withHook) blocked = true;
    auto* move = new ZOR::ZC_BOT_MOVE(button.transform(), hiddenX, hiddenY, 0.0f, 0.0f, speed, 0.0f);
    bots.add(new ZOR::ZC_BOT_COLOR(speed, &hint.mesh, kClear, 0.0f));
    // The hook sits on the move, not on the colour fade, and is set before the move joins the
    // list, so its end cannot be missed.
    if (withHook) move->handleMessage(ZOR::MSG_SET_FINISH_CALLBACK, 0, 0, 0, &finishHook);
    bots.add(move);
}

int gcControl_ButtonHint::onSlideFinished(intptr_t self) {
    auto* control = reinterpret_cast<gcControl_ButtonHint*>(self);
    // The callback runs while the control is still blocked; input is accepted again only after it
    // returns.
    if (control->hintCallback) control->hintCallback();
    control->setBlocked(false);
    return 0;
}

void gcControl_ButtonHint::show() {
    if (shown) return;
    if (background) background->acquireTexture();
    hint.acquireTexture();
    button.acquireTexture();
    shown = true;
    // The width is known only once the texture is acquired, hence the place after acquireTexture.
    // A texture of 500 by 90 gives a button of 100 by 90.
    if (button.mesh.texture != nullptr && button.mesh.texture->width > 0)
        button.setSize(float(button.mesh.texture->width) / 5.0f, float(button.mesh.texture->height));
    button.setHotSpot(4);
    showCountPicture();
    hiddenX = shownX;
    // Uses the height just set above: shownY 400 and height 90 give hiddenY 490.
    hiddenY = shownY + button.mesh.height();
    if (count != 0) appear();
    else disappear(false);
}

void gcControl_ButtonHint::hide() {
    if (background) background->releaseTexture();
    hint.releaseTexture();
    button.releaseTexture();
    shown = false;
}

void gcControl_ButtonHint::draw() {
    if (!visible || count == 0) return;
    gcControl_Base::draw();
    hint.draw();
    button.draw();
}

int gcControl_ButtonHint::update() {
    bots.update();
    return 0;
}

int gcControl_ButtonHint::mouseDown(int code) {
    if (blocked || count == 0 || code != 1 || gMousePos == nullptr) return kNotTaken;
    if (!button.containsMouse(float(gMousePos->x), float(gMousePos->y))) return kNotTaken;
    if (services != nullptr) services->playSound("hint");
    // The count is not changed here; the callback at the end of the slide uses the hint, and a new
    // number arrives through setCount.
    disappear(true);
    return kTaken;
}
