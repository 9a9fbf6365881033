#pragma once
// A grid of items split into pages: lays the items out in columns and rows
// page after page, passes input to the items of the current page and turns
// pages with its slide effect. A screen embeds one, lends it to its window
// as a borrowed window bot, and hears about it through a ZIPagesDelegate.
#include <deque>
#include <string>

#include "engine/core/render/transform.h"
#include "engine/scene/bots/base.h"
#include "engine/scene/events/closure.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/scene/pages/pages_delegate.h"
#include "engine/scene/pages/pages_item.h"
#include "engine/scene/pages/slide_effect.h"

namespace pugi {
class xml_node;
}

namespace ZOR {
class ZC_STRING_TABLE;
}

class ZCGUI_PageNumber;

class ZCPages : public ZOR::ZC_BASE, public ZCSlideEffectDelegate {
public:
    // Makes the item of a layout child; null skips the child.
    using ItemMaker = Closure<ZCPagesItem*(const pugi::xml_node& element, int index)>;

    ZCPages();
    ZCPages(const ZCPages&) = delete;
    ZCPages& operator=(const ZCPages&) = delete;
    // Deletes the items; the grid's root only refers to their widgets.
    ~ZCPages() override;

    // Copies the layout, the transform, the flags and the delegate and
    // widget pointers, for a grid that holds no items yet.
    void cloneFrom(const ZCPages& other);

    // 1 update, 2 draw, 47/48/49 input (data: the button code), 50/51
    // resources; 0 otherwise.
    int handleMessage(int message, float a, float b, float c, void* data) override;
    virtual void draw();
    virtual void update();
    virtual int onMouseUp(int code);
    virtual int onMouseDown(int code);
    virtual int onMouseMove();
    virtual void loadXml(const pugi::xml_node& element, const ZOR::ZC_STRING_TABLE* strings);
    // A layout file that cannot be loaded ends the program with the
    // loading-error box.
    virtual void loadFile(const std::string& resourceName);
    virtual void refreshItems();
    virtual void loadResources();
    virtual void releaseResources();
    virtual void nextPage();
    virtual void prevPage();
    virtual void setPosition(float x, float y);
    virtual ZCPagesItem* createItem(const pugi::xml_node&, int) { return nullptr; }
    virtual void onItemClicked(ZCPagesItem*) {}

    // The one reader of a page layout: the element's layout attributes, then
    // one item per child, made by `make` when given, else by the delegate,
    // else by createItem, else a plain item.
    void loadLayout(const pugi::xml_node& element, const ZOR::ZC_STRING_TABLE* strings, ItemMaker make);
    void loadLayoutFile(const std::string& resourceName, const ZOR::ZC_STRING_TABLE* strings, ItemMaker make);

    void updatePageCount();
    void attachItems();
    void layoutItems();
    void setPageNumberWidget(ZCGUI_PageNumber* widget);
    // Takes the item out without deleting it; false when it is not here.
    bool removeItem(ZCPagesItem* item);
    void addItem(ZCPagesItem* item);
    void clearItems();

    // The slide effect's calls.
    void onTurnBegins() override;
    void onPageChanged(int page) override;

    int turnType = SLIDE_HORIZONTAL;
    float turnSpeed = 0;
    float turnTime = 0;
    float turnOffsetX = ZOR::kLogicalWidth;
    float turnOffsetY = ZOR::kLogicalHeight;
    ZOR::ZS_TRANSFORM3 transform;  // parent of every item's transform
    int currentPage = 0;
    int cols = 0;
    int rows = 0;
    int intervalX = 0;
    int intervalY = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    int itemsPerPage = 0;
    int pageCount = 0;
    std::deque<ZCPagesItem*> items;  // owned, in file order
    ZCSlideEffect slide;
    ZOR::ZC_GUI_CONTAINER gui;  // its root refers to the attached items' widgets, owning none
    ZCGUI_PageNumber* pageNumber = nullptr;
    ZIPagesDelegate* delegate = nullptr;
    bool pageByPage = false;
    bool widgetTurnsPages = true;
    bool mobile = false;  // kept for the owning screen; the grid does not read it

private:
    static void onPageNumberPicked(intptr_t self);
    // The items of the current page, as a range of indices.
    size_t pageBegin() const;
    size_t pageEnd() const;
    void detachWidgets();
};
