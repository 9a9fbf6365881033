/*
 * Supplies the state and default behaviour that controls build on: a frame read from XML, showing
 * and hiding, blocking, and a list of delegates to tell. Commands come as ready tokens or as one
 * string split at "::", and both ways end in command(). A level start heard through the hub resets
 * the control and unblocks it.
 */
#include "game/gameplay/control_base.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/resources/resource_item.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/events/event_dispatcher.h"
#include "game/gameplay/gameplay_files.h"

pugi::xml_node controlRoot(const pugi::xml_document& document) {
    // Steps over comments and declarations. A document without an element gives an empty node,
    // which tests as false.
    for (pugi::xml_node child = document.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) return child;
    return {};
}

gcControl_Base::gcControl_Base(const std::string& controlName, int controlId, ZOR::ZC_EVENT_DISPATCHER* hub)
    : name(controlName), id(controlId), hub_(hub) {
    listen<void()>(ZOR::EV_LEVEL_LOADED, Closure<void()>::bind<&gcControl_Base::onLevelStarted>(this));
    if (hub_ != nullptr) hub_->addListener(this);
}

gcControl_Base::~gcControl_Base() {
    if (hub_ != nullptr) hub_->removeListener(this);
}

void gcControl_Base::onLevelStarted() {
    reset();
    // Comes after reset(), so a block set during the reset does not last into the level.
    setBlocked(false);
}

void gcControl_Base::draw() {
    if (background) background->draw();
}

void gcControl_Base::applyScreenScale() {
    // The auto values are fractions of the logical screen: an autoX of 0.5 puts the control
    // halfway across.
    transform.positionX = ZOR::kLogicalWidth * transform.autoX;
    transform.positionY = ZOR::kLogicalHeight * transform.autoY;
}

void gcControl_Base::show() {
    // A repeated call must not acquire the texture a second time.
    if (shown) return;
    if (background) background->acquireTexture();
    shown = true;
}

void gcControl_Base::hide() {
    if (background) background->releaseTexture();
    shown = false;
}

void gcControl_Base::command(const Tokens& tokens) {
    // A command needs a name and a value, as in "visible::false"; shorter ones and unknown names
    // change nothing.
    if (tokens.size() < 2) return;
    if (tokens[0] == "is_block") setBlocked(stringToBool(tokens[1]));
    else if (tokens[0] == "visible") visible = stringToBool(tokens[1]);
}

void gcControl_Base::commandString(const std::string& text) {
    const std::vector<std::string> parts = splitByString(text, "::");
    command(Tokens(parts.begin(), parts.end()));
}

void gcControl_Base::addDelegate(gcControl_Delegate* delegate) {
    // A delegate added twice is still told once per action.
    if (delegate == nullptr || std::find(delegates.begin(), delegates.end(), delegate) != delegates.end()) return;
    delegates.push_back(delegate);
}

void gcControl_Base::tellDelegates(int controlId) {
    // A copy: a delegate may change the list.
    const std::vector<gcControl_Delegate*> told = delegates;
    for (gcControl_Delegate* delegate : told) delegate->onControlAction(controlId);
}

pugi::xml_document* gcControl_Base::loadFile(const std::string& key) { return loadGameplayFile(key); }

void gcControl_Base::loadFrame(const pugi::xml_node& root) {
    if (const pugi::xml_node node = root.child("background")) {
        background = std::make_unique<ZOR::G_SPRITE>();
        background->loadXml(node);
        // Points at this control's own member, so the background follows the control. The address
        // holds because controls cannot be copied.
        background->mesh.transform->parent = &transform;
    }
    if (const pugi::xml_node node = root.child("TRANSFORM")) transform.loadXml(node);
}

void gcControl_Base::readFloat(const pugi::xml_node& root, const char* attributeName, float& value) {
    const pugi::xml_attribute attribute = root.attribute(attributeName);
    if (attribute) value = stringToFloat(attribute.value());
}
