/*
 * Builds one grid entry from its layout element and answers the messages sent to it. handleMessage
 * passes each message to a virtual method, so derived items override the method rather than the
 * dispatch. The widget tree is optional, and the code that uses it checks for null first. Its root
 * transform hangs under the item's transform, so moving the item carries the widgets along.
 */
#include "engine/scene/pages/pages_item.h"

#include <pugixml.hpp>

#include "engine/core/platform/input.h"
#include "engine/core/result_codes.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/scene/pages/pages_widgets.h"
#include "engine/scene/windows/input_code.h"

ZCPagesItem::ZCPagesItem() { initEmpty(); }

ZCPagesItem::ZCPagesItem(const pugi::xml_node& element, int index, const ZOR::ZC_STRING_TABLE* strings)
{
    id = static_cast<uint32_t>(index);
    loadXml(element, strings);
}

ZCPagesItem::ZCPagesItem(const ZCPagesItem& other)
    : ZOR::ZC_BASE(other), width(other.width), height(other.height), property(other.property),
      transform(other.transform)
{
}

ZCPagesItem::~ZCPagesItem() { delete gui; }

void ZCPagesItem::initEmpty()
{
    // The base's id is unsigned, so -1 is stored as its largest value; index() casts it back to
    // -1.
    id = static_cast<uint32_t>(-1);
    width = 0;
    height = 0;
}

void ZCPagesItem::loadXml(const pugi::xml_node& element, const ZOR::ZC_STRING_TABLE* strings)
{
    // Without the attribute the size stays as it was, which is 0 by 0 for a new item.
    if (pugi::xml_attribute size = element.attribute("size"))
        parseIntPair(size.value(), width, height);
    if (pugi::xml_node node = element.child("GUI")) {
        // Loading again replaces the widgets, so the old container is freed first.
        delete gui;
        gui = new ZOR::ZC_GUI_CONTAINER;
        // The root keeps a raw pointer into this object, so the item must stay at one address
        // while its widgets live.
        gui->root->transform->parent = &transform;
        loadItemGui(*gui, node);
        // Runs after loadItemGui because it works on labels that must already exist.
        if (strings)
            relocaliseItemLabels(gui->root, strings);
    }
    if (pugi::xml_node node = element.child("property"))
        property.loadXml(node);
}

int ZCPagesItem::handleMessage(int message, float a, float b, float, void* data)
{
    switch (message) {
    case ZOR::MSG_UPDATE: update(); return 0;
    case ZOR::MSG_DRAW: draw(); return 0;
    case ZOR::MSG_SET_POSITION:
        transform.positionX = a;
        transform.positionY = b;
        transform.positionZ = 0;
        return 1;
    case ZOR::MSG_GET_WIDTH: return width;
    case ZOR::MSG_GET_HEIGHT: return height;
    case ZOR::MSG_SET_PARENT_TRANSFORM: transform.parent = static_cast<ZOR::ZS_TRANSFORM3*>(data); return 0;
    case ZOR::MSG_PRESS: return onMouseDown(ZOR::codeFromData(data));
    case ZOR::MSG_RELEASE: return onMouseUp(ZOR::codeFromData(data));
    case ZOR::MSG_MOVE: return onMouseMove();
    case ZOR::MSG_RESOURCES_LOADED: loadResources(); return 1;
    case ZOR::MSG_RESOURCES_RELEASED: releaseResources(); return 1;
    case ZOR::MSG_REFRESH: refresh(); return 1;
    default: return 0;
    }
}

const ZCProperty& ZCPagesItem::getProperty(const std::string& key) const { return property.get(key); }

ZCProperty* ZCPagesItem::findProperty(const std::string& key) { return property.find(key); }

void ZCPagesItem::loadResources()
{
    if (gui)
        gui->loadResources();
}

void ZCPagesItem::releaseResources()
{
    if (gui)
        gui->releaseResources();
}

void ZCPagesItem::draw()
{
    if (gui)
        gui->draw();
}

int ZCPagesItem::onMouseDown(int)
{
    return gui && gui->root->dispatchMouseDown() ? ZOR::RC_STOP : 0;
}

int ZCPagesItem::onMouseMove()
{
    return gui && gui->root->dispatchMouseMove() ? ZOR::RC_STOP : 0;
}

int ZCPagesItem::onMouseUp(int)
{
    // An item without widgets reports no click, even when the pointer is within its size.
    if (!gui)
        return 0;
    if (gui->root->dispatchMouseUp())
        return ZOR::RC_STOP;
    if (!gMousePos)
        return 0;
    // The release missed the widgets, so the item's own rectangle decides. It is centred on the
    // root's world position: a 100 by 60 item at (400, 300) covers x 350 to 450 and y 270 to 330,
    // edges included.
    ZOR::ZS_TRANSFORM3 world;
    gui->root->transform->world(world);
    const float left = world.positionX - static_cast<float>(width / 2);
    const float top = world.positionY - static_cast<float>(height / 2);
    const float px = static_cast<float>(gMousePos->x), py = static_cast<float>(gMousePos->y);
    const bool inside = px >= left && px <= left + static_cast<float>(width) && py >= top &&
                        py <= top + static_cast<float>(height);
    return inside ? ZOR::RC_STOP : 0;
}

void ZCPagesItem::setWidgetVisible(int control, bool value)
{
    if (!gui)
        return;
    // An id that matches no widget is ignored.
    if (ZOR::ZC_GUI_OBJECT* widget = gui->root->findChild(control))
        widget->setVisible(value);
}
