/*
 * Builds the pause and store controls around a button widget read from each control's XML, and
 * turns mouse input into requests for windows. Events go to the widget tree first, and a non-null
 * answer from it means that the tree took them. The pause control opens its window on release and
 * ignores blocked and visible; the store control opens its window on press, and only while count
 * is 0. Load has to come before show, which takes textures for the widgets that load made.
 */
#include "game/gameplay/control_buttons.h"

#include <pugixml.hpp>

#include "engine/core/render/quad.h"
#include "engine/core/render/transform.h"
#include "engine/core/resources/resource_item.h"
#include "engine/scene/bots/bot_move.h"
#include "engine/scene/gui/widget_factory.h"
#include "game/gameplay/gameplay_services.h"

// The widget from the factory belongs to this function until it is returned, so one of another
// kind is deleted before the null answer. If the factory gave null, the cast is null too and the
// delete does nothing.
std::unique_ptr<ZOR::ZC_GUI_BUTTON5> loadControlButton(const pugi::xml_node& root, ZOR::ZS_TRANSFORM3* parent) {
    const pugi::xml_node node = root.child("BUTTON5");
    if (!node) return nullptr;
    ZOR::ZC_GUI_OBJECT* widget = ZOR::createGuiWidget(node);
    auto* button = dynamic_cast<ZOR::ZC_GUI_BUTTON5*>(widget);
    if (button == nullptr) {
        delete widget;
        return nullptr;
    }
    // The parent pointer is borrowed: callers pass the control's own transform, so the button
    // moves with its control.
    button->transform->parent = parent;
    return std::unique_ptr<ZOR::ZC_GUI_BUTTON5>(button);
}

// --- pause

gcControl_ButtonPause::gcControl_ButtonPause(ZOR::ZC_EVENT_DISPATCHER* hub)
    : gcControl_Base("pause", CONTROL_PAUSE, hub) {}

bool gcControl_ButtonPause::load() {
    pugi::xml_document* document = loadFile("pause_button");
    const pugi::xml_node root = controlRoot(*document);
    loadFrame(root);
    button.reset();
    button = loadControlButton(root, &transform);
    // Released only after the last read, because pugixml nodes are handles into the document and
    // would dangle.
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    // A false answer here makes gcControlMap::load stop at this control.
    return button != nullptr;
}

// The pause button answers whatever blocked and visible say: the player can
// always stop the level.
void gcControl_ButtonPause::draw() {
    if (button) button->drawTree();
}

int gcControl_ButtonPause::update() {
    if (button) button->dispatchUpdate();
    return 0;
}

int gcControl_ButtonPause::mouseMove() {
    if (button) button->dispatchMouseMove();
    return kNotTaken;
}

int gcControl_ButtonPause::mouseDown(int /*code*/) {
    return button && button->dispatchMouseDown() != nullptr ? kTaken : kNotTaken;
}

int gcControl_ButtonPause::mouseUp(int /*code*/) {
    // Only a release that the widget tree answers counts. Without services it is still taken, but
    // no window opens.
    if (!button || button->dispatchMouseUp() == nullptr) return kNotTaken;
    if (services != nullptr) services->openWindow("GP_Menu");
    return kTaken;
}

void gcControl_ButtonPause::show() {
    // A repeated show must not acquire the textures a second time.
    if (shown) return;
    if (background) background->acquireTexture();
    if (button) button->loadResourcesTree();
    shown = true;
}

void gcControl_ButtonPause::hide() {
    if (background) background->releaseTexture();
    if (button) button->releaseResourcesTree();
    shown = false;
}

// --- store

gcControl_ButtonStore::gcControl_ButtonStore(ZOR::ZC_EVENT_DISPATCHER* hub)
    : gcControl_Base("store", CONTROL_STORE, hub) {}

// The moves hold the button's transform, so they are dropped while the button still exists.
gcControl_ButtonStore::~gcControl_ButtonStore() { bots.clear(); }

bool gcControl_ButtonStore::load() {
    pugi::xml_document* document = loadFile("store_button");
    const pugi::xml_node root = controlRoot(*document);
    loadFrame(root);
    readFloat(root, "speed", speed);
    button.reset();
    button = loadControlButton(root, &transform);
    if (button) {
        // Both positions start at the one from the XML; show later shifts the hidden one.
        shownX = hiddenX = button->transform->positionX;
        shownY = hiddenY = button->transform->positionY;
    }
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    // Unlike the pause button, a store without a BUTTON5 still counts as loaded, so the other
    // methods test button for null.
    return true;
}

void gcControl_ButtonStore::draw() {
    if (!visible || count != 0) return;
    gcControl_Base::draw();
    if (button) button->drawTree();
}

int gcControl_ButtonStore::update() {
    bots.update();
    return 0;
}

int gcControl_ButtonStore::mouseMove() {
    if (!blocked && count == 0 && button) button->dispatchMouseMove();
    return kNotTaken;
}

int gcControl_ButtonStore::mouseUp(int /*code*/) {
    if (!blocked && count == 0 && button) button->dispatchMouseUp();
    return kNotTaken;
}

int gcControl_ButtonStore::mouseDown(int /*code*/) {
    if (blocked || count != 0 || !button || button->dispatchMouseDown() == nullptr) return kNotTaken;
    const bool opened = services != nullptr && services->openWindow("Shop");
    // The press is taken only if the shop opened; otherwise gcControlMap offers it to the next
    // control.
    return opened ? kTaken : kNotTaken;
}

void gcControl_ButtonStore::appear() {
    if (!button) return;
    bots.add(new ZOR::ZC_BOT_MOVE(button->transform, shownX, shownY, 0.0f, 0.0f, speed, 0.0f));
}

void gcControl_ButtonStore::disappear() {
    if (!button) return;
    bots.add(new ZOR::ZC_BOT_MOVE(button->transform, hiddenX, hiddenY, 0.0f, 0.0f, speed, 0.0f));
}

void gcControl_ButtonStore::show() {
    if (shown) return;
    if (background) background->acquireTexture();
    if (button) button->loadResourcesTree();
    shown = true;
    hiddenX = shownX;
    // The hidden place lies one button height from the shown one along y: shownY 500 with a height
    // of 80 gives hiddenY 580. Without a quad the two places are the same.
    hiddenY = shownY + (button && button->quad ? button->quad->height() : 0.0f);
    if (count == 0) appear();
    else disappear();
}

void gcControl_ButtonStore::hide() {
    if (background) background->releaseTexture();
    if (button) button->releaseResourcesTree();
    shown = false;
}
