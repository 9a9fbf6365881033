/*
 * Lays items out in pages of cols by rows and turns the pages by sliding the one transform they
 * all hang from. Input goes to the slide first and then to the items of the current page; the
 * slide reports a turn back through onPageChanged, which updates currentPage, the delegate and the
 * page-number widget. The items are owned here, while gui only borrows pointers to their root
 * widgets, so its list is rebuilt whenever items are added, removed or cleared, and also on a page
 * change when pageByPage is set.
 */
#include "engine/scene/pages/pages.h"

#include <pugixml.hpp>

#include <algorithm>

#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"
#include "engine/core/result_codes.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/pages/pages_widgets.h"
#include "engine/scene/windows/input_code.h"

ZCPages::ZCPages()
{
    slide.delegate = this;
    slide.setTarget(&transform);
}

ZCPages::~ZCPages()
{
    detachWidgets();
    clearItems();
    slide.bots.clear();
}

// Copies the settings and counts but no items. The slide is pointed at this grid's own transform,
// so a turn here does not move the other grid.
void ZCPages::cloneFrom(const ZCPages& other)
{
    turnType = other.turnType;
    turnSpeed = other.turnSpeed;
    turnTime = other.turnTime;
    turnOffsetX = other.turnOffsetX;
    turnOffsetY = other.turnOffsetY;
    transform = other.transform;
    currentPage = other.currentPage;
    cols = other.cols;
    rows = other.rows;
    intervalX = other.intervalX;
    intervalY = other.intervalY;
    pageWidth = other.pageWidth;
    pageHeight = other.pageHeight;
    itemsPerPage = other.itemsPerPage;
    pageCount = other.pageCount;
    pageNumber = other.pageNumber;
    delegate = other.delegate;
    pageByPage = other.pageByPage;
    widgetTurnsPages = other.widgetTurnsPages;
    mobile = other.mobile;
    slide.turnType = other.slide.turnType;
    slide.slideLeft = other.slide.slideLeft;
    slide.slideTop = other.slide.slideTop;
    slide.slideRight = other.slide.slideRight;
    slide.slideBottom = other.slide.slideBottom;
    slide.setPageDistance(turnOffsetX, turnOffsetY);
    slide.setTarget(&transform);
    slide.setPageCount(pageCount);
}

// ---------------------------------------------------------------------------
// Messages and input

int ZCPages::handleMessage(int message, float, float, float, void* data)
{
    switch (message) {
    case ZOR::MSG_UPDATE: update(); return 0;
    case ZOR::MSG_DRAW: draw(); return 0;
    case ZOR::MSG_PRESS: return onMouseDown(ZOR::codeFromData(data));
    case ZOR::MSG_RELEASE: return onMouseUp(ZOR::codeFromData(data));
    case ZOR::MSG_MOVE: return onMouseMove();
    case ZOR::MSG_RESOURCES_LOADED: loadResources(); return 0;
    case ZOR::MSG_RESOURCES_RELEASED: releaseResources(); return 0;
    default: return 0;
    }
}

void ZCPages::update()
{
    for (ZCPagesItem* item : items)
        item->handleMessage(ZOR::MSG_UPDATE, 0, 0, 0, nullptr);
    slide.handleMessage(ZOR::MSG_UPDATE, 0, 0, 0, nullptr);
}

void ZCPages::draw() { gui.draw(); }

size_t ZCPages::pageBegin() const
{
    // With 6 items per page and 7 items, page 1 runs from 6 up to min(12, 7) = 7. A negative
    // product is clamped to 0 before the cast, which would otherwise turn it into a huge index.
    const size_t begin = static_cast<size_t>(std::max(0, currentPage * itemsPerPage));
    return std::min(begin, items.size());
}

size_t ZCPages::pageEnd() const
{
    const size_t end = static_cast<size_t>(std::max(0, (currentPage + 1) * itemsPerPage));
    return std::min(end, items.size());
}

int ZCPages::onMouseDown(int code)
{
    if (code != 1 && code != 2)
        return 0;
    // The slide sees the press whether or not an item takes it, so a drag can begin on top of an
    // item.
    slide.handleMessage(ZOR::MSG_PRESS, 0, 0, 0, ZOR::codeAsData(code));
    for (size_t i = pageBegin(); i < pageEnd(); ++i) {
        if (items[i]->handleMessage(ZOR::MSG_PRESS, 0, 0, 0, ZOR::codeAsData(code)) == ZOR::RC_STOP)
            return ZOR::RC_STOP;
    }
    return 0;
}

int ZCPages::onMouseUp(int code)
{
    if (code != 1 && code != 2)
        return 0;
    if (slide.handleMessage(ZOR::MSG_RELEASE, 0, 0, 0, ZOR::codeAsData(code)) == ZOR::RC_STOP)
        return 0;  // the grid was dragged: no item is clicked
    for (size_t i = pageBegin(); i < pageEnd(); ++i) {
        ZCPagesItem* item = items[i];
        if (item->handleMessage(ZOR::MSG_RELEASE, 0, 0, 0, ZOR::codeAsData(code)) != ZOR::RC_STOP)
            continue;
        // The item is used again after the delegate's call, so the delegate must not delete it.
        // Returning right afterwards means that a changed item list does not disturb the loop.
        if (delegate)
            delegate->onItemClicked(item);
        onItemClicked(item);
        return 1;
    }
    return 0;
}

int ZCPages::onMouseMove()
{
    slide.handleMessage(ZOR::MSG_MOVE, 0, 0, 0, nullptr);
    for (size_t i = pageBegin(); i < pageEnd(); ++i) {
        if (items[i]->handleMessage(ZOR::MSG_MOVE, 0, 0, 0, nullptr) == ZOR::RC_STOP)
            return ZOR::RC_STOP;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// The layout file

void ZCPages::loadXml(const pugi::xml_node& element, const ZOR::ZC_STRING_TABLE* strings)
{
    // An empty maker leaves the making of items to the delegate or, without one, to createItem.
    loadLayout(element, strings, ItemMaker());
}

void ZCPages::loadFile(const std::string& resourceName) { loadLayoutFile(resourceName, nullptr, ItemMaker()); }

void ZCPages::loadLayoutFile(const std::string& resourceName, const ZOR::ZC_STRING_TABLE* strings, ItemMaker make)
{
    pugi::xml_document* document = getResourceXml(resourceName);
    if (!document || !document->document_element())
        fatalLoadError(resourceName);
    // The nodes read here point into the document, so it is released only afterwards.
    loadLayout(document->document_element(), strings, make);
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
}

void ZCPages::loadLayout(const pugi::xml_node& element, const ZOR::ZC_STRING_TABLE* strings, ItemMaker make)
{
    if (pugi::xml_attribute a = element.attribute("cols")) {
        cols = stringToInt(a.value());
        updatePageCount();
        layoutItems();
    }
    if (pugi::xml_attribute a = element.attribute("rows")) {
        rows = stringToInt(a.value());
        updatePageCount();
        layoutItems();
    }
    if (pugi::xml_attribute a = element.attribute("interval_x"))
        intervalX = stringToInt(a.value());
    if (pugi::xml_attribute a = element.attribute("interval_y"))
        intervalY = stringToInt(a.value());
    if (pugi::xml_attribute a = element.attribute("turn_type")) {
        turnType = parseTurnType(a.value());
        slide.setTurnType(turnType);
    }
    if (pugi::xml_attribute a = element.attribute("turn_speed"))
        turnSpeed = stringToFloat(a.value());
    if (pugi::xml_attribute a = element.attribute("turn_time")) {
        turnTime = stringToFloat(a.value());
        // A turn time replaces a turn speed: with both given, the speed read just before is set to
        // 0.
        turnSpeed = 0;
    }
    if (pugi::xml_attribute a = element.attribute("turn_offset")) {
        ZOR::ZS_VECTOR2 offset{turnOffsetX, turnOffsetY};
        offset.parse(a.value());
        turnOffsetX = offset.x;
        turnOffsetY = offset.y;
        slide.setPageDistance(turnOffsetX, turnOffsetY);
    }
    if (pugi::xml_attribute a = element.attribute("pos")) {
        ZOR::ZS_VECTOR2 at{transform.positionX, transform.positionY};
        at.parse(a.value());
        setPosition(at.x, at.y);
    }
    // Without "slide_rect" the rectangle is empty and the grid turns only
    // through nextPage, prevPage or its page-number widget.
    float rect[4] = {0, 0, 0, 0};
    const std::vector<std::string> parts = splitByChar(element.attribute("slide_rect").value(), ' ');
    // Left, top, right, bottom; with fewer than four parts the rectangle stays empty.
    if (parts.size() >= 4) {
        for (int i = 0; i < 4; ++i)
            rect[i] = stringToFloat(parts[size_t(i)]);
    }
    slide.slideLeft = rect[0];
    slide.slideTop = rect[1];
    slide.slideRight = rect[2];
    slide.slideBottom = rect[3];

    // Counts the items made, not the elements: when the second of three elements is refused, the
    // third gets index 1.
    int index = 0;
    for (pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element)
            continue;
        ZCPagesItem* item = nullptr;
        // The maker comes first, then the delegate, then createItem. Null from the maker or the
        // delegate drops the element, whereas null from createItem falls back to a plain
        // ZCPagesItem.
        if (make) {
            item = make(child, index);
            if (!item)
                continue;
        } else if (delegate) {
            item = delegate->createItem(child, index);
            if (!item)
                continue;
        } else {
            item = createItem(child, index);
            if (!item)
                item = new ZCPagesItem(child, index, strings);
        }
        addItem(item);
        ++index;
    }
}

// ---------------------------------------------------------------------------
// Items and layout

void ZCPages::addItem(ZCPagesItem* item)
{
    // The grid owns the item from here on and deletes it in clearItems. The page count is updated
    // before attachItems, which depends on itemsPerPage when pageByPage is set.
    item->handleMessage(ZOR::MSG_SET_PARENT_TRANSFORM, 0, 0, 0, &transform);
    items.push_back(item);
    updatePageCount();
    attachItems();
}

// The item is taken out but not deleted: it passes back to the caller. False means it was not in
// the grid.
bool ZCPages::removeItem(ZCPagesItem* item)
{
    auto found = std::find(items.begin(), items.end(), item);
    if (found == items.end())
        return false;
    items.erase(found);
    attachItems();
    return true;
}

void ZCPages::clearItems()
{
    detachWidgets();
    std::deque<ZCPagesItem*> owned;
    // The list is emptied before the deletes, so code run by an item's destructor finds no
    // half-deleted entries in items.
    owned.swap(items);
    for (ZCPagesItem* item : owned)
        delete item;
    gui.rebuildLevels();
}

void ZCPages::detachWidgets()
{
    // The item roots belong to the items' own containers.
    gui.root->children.clear();
}

void ZCPages::updatePageCount()
{
    itemsPerPage = cols * rows;
    // Rounds up: 7 items at 6 per page give (7 + 5) / 6 = 2 pages. A grid without columns or rows
    // has 0 pages, which also avoids a division by zero.
    pageCount = itemsPerPage > 0 ? static_cast<int>((items.size() + size_t(itemsPerPage) - 1) / size_t(itemsPerPage))
                                 : 0;
    slide.setPageCount(pageCount);
    if (pageNumber) {
        setPageNumberCount(pageNumber, pageCount);
        refreshPageNumberButtons(pageNumber);
        showPageNumber(pageNumber, pageCount > 1);
    }
}

void ZCPages::attachItems()
{
    detachWidgets();
    size_t begin = 0, end = items.size();
    if (pageByPage) {
        begin = pageBegin();
        end = pageEnd();
    }
    // Attached, not adopted: neither the parent link nor the transform's
    // parent changes, so an item's widgets stay under the item's transform.
    for (size_t i = begin; i < end; ++i) {
        if (items[i]->gui)
            gui.root->children.push_back(items[i]->gui->root);
    }
    gui.rebuildLevels();
}

void ZCPages::layoutItems()
{
    if (items.empty())
        return;
    // The first item's size stands for all of them when the cells are measured.
    const int w = items.front()->handleMessage(ZOR::MSG_GET_WIDTH, 0, 0, 0, nullptr);
    const int h = items.front()->handleMessage(ZOR::MSG_GET_HEIGHT, 0, 0, 0, nullptr);
    pageWidth = cols * w + (cols - 1) * intervalX;
    pageHeight = rows * h + (rows - 1) * intervalY;
    // Centres the page on the grid's origin. Three columns 100 wide with an interval of 10 give
    // pageWidth 320 and x0 = -160 + 50 = -110, so the columns sit at -110, 0 and 110.
    float x0 = static_cast<float>(-pageWidth / 2 + w / 2);
    float y0 = static_cast<float>(-pageHeight / 2 + h / 2);
    int col = 0, row = 0;
    for (ZCPagesItem* item : items) {
        if (col == cols) {
            row += 1;
            col = 0;
        }
        // A full page moves the origin on by the turn offset: with 3 columns and 2 rows the
        // seventh item wraps to row 2, starts again at row 0, and is shifted through x0 or, for
        // vertical sliding, y0.
        if (row == rows) {
            row = 0;
            col = 0;
            if (turnType == SLIDE_VERTICAL)
                y0 += turnOffsetY;
            else
                x0 += turnOffsetX;
        }
        const float x = static_cast<float>(col * (intervalX + w)) + x0;
        const float y = static_cast<float>(row * (intervalY + h)) + y0;
        item->handleMessage(ZOR::MSG_SET_POSITION, x, y, 0, nullptr);
        item->handleMessage(ZOR::MSG_ITEM_PLACED, 0, 0, 0, reinterpret_cast<void*>(intptr_t(4)));
        col += 1;
    }
}

void ZCPages::refreshItems()
{
    for (ZCPagesItem* item : items)
        item->handleMessage(ZOR::MSG_REFRESH, 0, 0, 0, nullptr);
}

void ZCPages::loadResources()
{
    for (ZCPagesItem* item : items)
        item->handleMessage(ZOR::MSG_RESOURCES_LOADED, 0, 0, 0, nullptr);
    // Done after the items have handled the message, so the first one is asked for its size once
    // its resources were requested.
    layoutItems();
}

void ZCPages::releaseResources()
{
    for (ZCPagesItem* item : items)
        item->handleMessage(ZOR::MSG_RESOURCES_RELEASED, 0, 0, 0, nullptr);
}

// ---------------------------------------------------------------------------
// Turning

void ZCPages::setPosition(float x, float y)
{
    transform.positionX = x;
    transform.positionY = y;
    transform.positionZ = 0;
    // The slide is given the transform again after a move made here; writing to the transform
    // directly would skip that.
    slide.setTarget(&transform);
}

// Counts from the slide's own page; currentPage follows in onPageChanged.
void ZCPages::nextPage() { slide.goToPage(slide.currentPage + 1); }

void ZCPages::prevPage() { slide.goToPage(slide.currentPage - 1); }

void ZCPages::onTurnBegins()
{
    if (delegate)
        delegate->onTurnBegins();
}

void ZCPages::onPageChanged(int page)
{
    // Stored first, because attachItems takes its page range from currentPage.
    currentPage = page;
    if (delegate)
        delegate->onPageChanged(page);
    if (pageNumber) {
        if (page >= 0)
            setPageNumberCurrent(pageNumber, page);
        refreshPageNumberButtons(pageNumber);
    }
    if (pageByPage)
        attachItems();
}

void ZCPages::setPageNumberWidget(ZCGUI_PageNumber* widget)
{
    pageNumber = widget;
    if (!widget)
        return;
    setPageNumberCount(widget, pageCount);
    refreshPageNumberButtons(widget);
    showPageNumber(widget, pageCount > 1);
    // The widget keeps this grid's address, so the grid must stay in place as long as the widget
    // can call back.
    setPageNumberCallback(widget, reinterpret_cast<intptr_t>(this), &ZCPages::onPageNumberPicked);
}

// Static, because the callback gets only the address stored by setPageNumberWidget; the picked
// page is read from the widget itself. With widgetTurnsPages off the pick turns nothing.
void ZCPages::onPageNumberPicked(intptr_t self)
{
    auto* pages = reinterpret_cast<ZCPages*>(self);
    if (pages->widgetTurnsPages)
        pages->slide.goToPage(pageNumberCurrent(pages->pageNumber));
}
