/*
 * Steps through pages with a previous and a next button and can show a dot for each page. The
 * buttons are held outside the children, so this widget passes input, drawing, loading and alpha
 * on to them and answers with its own event record in place of theirs. A click on either is
 * handled in onMouseUp, which moves the page, refreshes the button states and then calls the
 * callback.
 */
#include "engine/scene/gui/page_number.h"

#include <pugixml.hpp>

#include "engine/core/render/texture.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/gui/widget_values.h"

using namespace ZOR;

namespace {

// A button from a child of "BUTTONS", or one with no texture when the child is missing.
std::unique_ptr<ZC_GUI_BUTTON5> pageButton(const pugi::xml_node& element, ZS_TRANSFORM3* parent)
{
    auto button = std::make_unique<ZC_GUI_BUTTON5>(guiInt(element.attribute("ID").value()),
                                                   element.attribute("TEXTURE").value());
    if (pugi::xml_node placement = element.child("TRANSFORM"))
        button->transform->parse(placement.text().get());
    button->transform->parent = parent;
    return button;
}

// The texture holds two pictures side by side. Vertices 0 and 3 are the left edge, 1 and 2 the
// right, so a left of 0.5 shows the range 0.5 to 1.
void showHalf(G_SPRITE& sprite, float left)
{
    ZS_VERTEX* v = sprite.mesh.vertices;
    v[0].u = v[3].u = left;
    v[1].u = v[2].u = left + 0.5f;
    v[0].v = v[1].v = 0;
    v[2].v = v[3].v = 1;
}

}  // namespace

ZCGUI_PageNumber::ZCGUI_PageNumber(const pugi::xml_node& element)
    : ZC_GUI_OBJECT(guiInt(element.attribute("ID").value())), pagination(std::make_unique<ZS_PAGINATION>())
{
    pagination->dotsTransform.parent = transform;
    if (pugi::xml_attribute draw = element.attribute("DRAW_PAGINATION"))
        pagination->drawDots = guiBool(draw.value());
    pagination->dots.setTextureName(element.attribute("FILE").value());
    pugi::xml_node buttons[2];
    int found = 0;
    // The first two elements, in document order, become previous and next; comments and text are
    // skipped and further elements ignored.
    for (pugi::xml_node child : element.child("BUTTONS").children())
        if (child.type() == pugi::node_element && found < 2)
            buttons[found++] = child;
    pagination->previous = pageButton(buttons[0], transform);
    pagination->next = pageButton(buttons[1], transform);
}

ZCGUI_PageNumber::~ZCGUI_PageNumber() = default;

void ZCGUI_PageNumber::refreshButtons()
{
    ZS_PAGINATION& p = *pagination;
    // Converted before subtracting, so a count of 0 gives -1 and not a huge unsigned number; page
    // 0 then has both buttons disabled.
    const bool last = p.currentPage >= int(p.pageCount) - 1;
    p.next->setState(last ? ZC_GUI_BUTTON5::DISABLED : ZC_GUI_BUTTON5::NORMAL);
    // A move is dispatched right after the state change so that the button can react to the
    // pointer without waiting for a real one.
    p.next->dispatchMouseMove();
    p.previous->setState(p.currentPage <= 0 ? ZC_GUI_BUTTON5::DISABLED : ZC_GUI_BUTTON5::NORMAL);
    p.previous->dispatchMouseMove();
}

ZS_GUI_EVENT* ZCGUI_PageNumber::forwarded(ZS_GUI_EVENT* (ZC_GUI_OBJECT::*dispatch)())
{
    // Previous is asked first, and input it answers never reaches next.
    if ((pagination->previous.get()->*dispatch)() || (pagination->next.get()->*dispatch)())
        return &event;
    return nullptr;
}

ZS_GUI_EVENT* ZCGUI_PageNumber::update()
{
    return forwarded(&ZC_GUI_OBJECT::dispatchUpdate);
}

ZS_GUI_EVENT* ZCGUI_PageNumber::onMouseDown()
{
    return forwarded(&ZC_GUI_OBJECT::dispatchMouseDown);
}

ZS_GUI_EVENT* ZCGUI_PageNumber::onMouseMove()
{
    return forwarded(&ZC_GUI_OBJECT::dispatchMouseMove);
}

ZS_GUI_EVENT* ZCGUI_PageNumber::onMouseUp()
{
    ZS_PAGINATION& p = *pagination;
    int page = 0;
    ZS_GUI_EVENT* answered = p.previous->dispatchMouseUp();
    // Any answer other than a click still lets next be asked.
    if (answered && answered->code == GUI_EVENT_CLICK) {
        page = p.currentPage - 1;
    } else {
        answered = p.next->dispatchMouseUp();
        if (!answered || answered->code != GUI_EVENT_CLICK)
            return nullptr;
        page = p.currentPage + 1;
    }
    // With 5 pages, a step from 4 to 5 is refused and the page stays; the callback is called all
    // the same.
    if (page >= 0 && page < int(p.pageCount))
        p.currentPage = page;
    // Done before the callback, which thus finds the new page and the button states in step.
    refreshButtons();
    if (p.callback)
        p.callback(p.callbackUserData);
    return &event;
}

void ZCGUI_PageNumber::draw()
{
    if (!visible)
        return;
    ZS_PAGINATION& p = *pagination;
    if (p.drawDots && p.pageCount >= 2) {
        ZS_TRANSFORM3 world;
        p.dotsTransform.world(world);
        const float w = p.dots.width;
        // The count is halved in whole numbers: with dots 16 wide, 4 pages and 5 pages both start
        // 32 to the left.
        const float x0 = world.positionX - float(p.pageCount / 2) * w;
        for (unsigned i = 0; i < p.pageCount; ++i) {
            // One sprite serves for all dots, so its half is chosen before each draw: left for the
            // current page, right for the others.
            showHalf(p.dots, int(i) == p.currentPage ? 0.0f : 0.5f);
            p.dots.mesh.drawAt(x0 + float(i) * w, world.positionY, 0, 1, 1);
        }
    }
    p.previous->drawTree();
    p.next->drawTree();
}

void ZCGUI_PageNumber::loadResources()
{
    ZS_PAGINATION& p = *pagination;
    p.dots.acquireTexture();
    if (ZS_TEXTURE* texture = p.dots.mesh.texture)
        p.dots.setSize(float(texture->width / 2), float(texture->height));
    p.dots.setHotSpot(3);
    p.previous->loadResourcesTree();
    p.next->loadResourcesTree();
}

void ZCGUI_PageNumber::releaseResources()
{
    // The sprite and the buttons themselves are kept, so loadResources can be called again.
    pagination->dots.releaseTexture();
    pagination->previous->releaseResourcesTree();
    pagination->next->releaseResourcesTree();
}

void ZCGUI_PageNumber::setAlpha(float value)
{
    pagination->previous->setAlphaTree(value);
    pagination->next->setAlphaTree(value);
}
