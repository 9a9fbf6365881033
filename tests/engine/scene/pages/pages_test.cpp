// Paged grids: layout, page counts, dragging and flicking pages, clicks on
// items, and who owns what when a grid goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/platform/clock.h"
#include "engine/scene/gui/page_number.h"
#include "engine/scene/pages/pages.h"
#include "tests/engine/scene/gui/widget_fixture.h"

namespace {

// Takes a paged item grid from its XML layout through to its destruction. grid() builds and loads
// one from an element string, drag() and frames() push pointer events and update messages through
// it, and the tests read the page, the position and the calls the delegate recorded. Time has two
// sources: the fake tick counter, which drag() advances to set how long a press lasts, and the
// frame delta, which drives the turn animation. SetUp installs the counter as the clock source and
// TearDown takes it out again.
uint32_t gFakeMs = 0;
uint32_t fakeTicks() { return gFakeMs; }

struct RecordingDelegate : ZIPagesDelegate {
    ZCPagesItem* createItem(const pugi::xml_node& element, int index) override
    {
        // Null means that this element gets no item. The index is noted only after this check, so
        // indices lists made items alone.
        if (std::string(element.name()) == "skip")
            return nullptr;
        indices.push_back(index);
        return new ZCPagesItem(element, index, nullptr);
    }
    void onItemClicked(ZCPagesItem* item) override { clicked.push_back(item->index()); }
    void onTurnBegins() override { ++turns; }
    void onPageChanged(int page) override { pages.push_back(page); }
    std::vector<int> indices;
    std::vector<int> clicked;
    std::vector<int> pages;
    int turns = 0;
};

// Items of 100 by 50 whose GUI is one image, so that they have a root.
std::string items(int count, const std::string& extra = "")
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "<item size=\"100 50\"" + extra + "><GUI><IMAGE ID=\"" + std::to_string(i + 1) +
                "\"/></GUI><property><p key=\"n\" value=\"" + std::to_string(i) + "\"/></property></item>";
    return text;
}

class Pages : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        gFakeMs = 0;
        plat::setClockSource({&fakeTicks, nullptr});
    }
    void TearDown() override
    {
        plat::setClockSource({});
        WidgetTest::TearDown();
    }

    // A grid read from a layout element, resources loaded (which lays it out).
    std::unique_ptr<ZCPages> grid(const std::string& attributes, const std::string& children)
    {
        auto pages = std::make_unique<ZCPages>();
        pages->loadXml(element("<pages " + attributes + ">" + children + "</pages>"), nullptr);
        pages->handleMessage(ZOR::MSG_RESOURCES_LOADED, 0, 0, 0, nullptr);
        // The delegate is attached after loading, so its createItem is not asked for these items;
        // clicks, turns and page changes are still recorded.
        pages->delegate = &delegate;
        return pages;
    }

    // The default 60 frames of 1/60 add up to one second, which the tests take as enough for a
    // turn or a snap back to finish.
    void frames(ZCPages& pages, int count, float delta = 1.0f / 60)
    {
        frameDelta(delta);
        for (int i = 0; i < count; ++i)
            pages.handleMessage(ZOR::MSG_UPDATE, 0, 0, 0, nullptr);
    }

    // Press at (x, y), move to x + dx, release after ms milliseconds.
    int drag(ZCPages& pages, int x, int y, int dx, uint32_t ms)
    {
        // The fixture's pointer state is changed first and the grid is told about it afterwards,
        // step by step. The clock moves between the drag and the release, so ms is the length of
        // the whole press. The result is the grid's answer to the release: 1 when an item took the
        // click, else 0.
        moveTo(x, y);
        press();
        pages.onMouseDown(1);
        moveTo(x + dx, y);
        pages.onMouseMove();
        gFakeMs += ms;
        release();
        return pages.onMouseUp(1);
    }

    RecordingDelegate delegate;
};

// Six items fill a page, so 12 items make two pages. Page n comes to rest at x = 512 - 1024 * n.
const char* kFlickable = R"(cols="3" rows="2" pos="512 384" turn_type="SLIDE_HORIZONTAL" slide_rect="0 0 1024 768")";

TEST_F(Pages, LaysItemsOutPageAfterPage)
{
    struct Case {
        const char* attributes;
        int count;
        int pages;
        float offsetX, offsetY;  // item 6 from item 0
    };
    // With six items a page, 13 items need 3 pages and 7 need 2. A page is 3 * 100 + 2 * 10 = 320
    // wide and 2 * 50 + 20 = 120 high, centred on the grid's origin, so the centre of item 0 is at
    // -160 + 50 = -110 and -60 + 25 = -35. Item 4 is the middle one of the second row. Item 6
    // opens page 1, one page step away from item 0.
    const Case cases[] = {
        {R"(cols="3" rows="2" interval_x="10" interval_y="20")", 13, 3, 1024, 0},
        {R"(cols="3" rows="2" interval_x="10" interval_y="20" turn_type="SLIDE_VERTICAL")", 13, 3, 0, 768},
        {R"(cols="3" rows="2" interval_x="10" interval_y="20" turn_type="MOMENTAL" turn_offset="500 0")", 7, 2, 500,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        auto pages = grid(c.attributes, items(c.count));
        EXPECT_EQ(pages->pageCount, c.pages);
        EXPECT_EQ(pages->slide.pageCount, c.pages);
        EXPECT_EQ(pages->pageWidth, 320);
        EXPECT_EQ(pages->pageHeight, 120);
        const ZOR::ZS_TRANSFORM3& first = pages->items[0]->transform;
        EXPECT_FLOAT_EQ(first.positionX, -110);
        EXPECT_FLOAT_EQ(first.positionY, -35);
        EXPECT_FLOAT_EQ(pages->items[4]->transform.positionX, 0);
        EXPECT_FLOAT_EQ(pages->items[4]->transform.positionY, 35);
        EXPECT_FLOAT_EQ(pages->items[6]->transform.positionX, first.positionX + c.offsetX);
        EXPECT_FLOAT_EQ(pages->items[6]->transform.positionY, first.positionY + c.offsetY);
        EXPECT_EQ(pages->items[6]->transform.parent, &pages->transform);
        EXPECT_EQ(pages->items[6]->getProperty("n").asInt(), 6);
    }
    EXPECT_EQ(grid(R"(cols="0" rows="2")", items(3))->pageCount, 0);
    EXPECT_EQ(grid(R"(rows="2")", "<item/>")->pageCount, 0) << "an item without size lays out";
}

TEST_F(Pages, TheDelegateOrAMakerMakesTheItemsAndNullSkips)
{
    ZCPages pages;
    // Items are made during loadXml, so the delegate has to be set before it. Of three elements
    // the middle one is skipped, which leaves the indices 0 and 1, not 0 and 2.
    pages.delegate = &delegate;
    pages.loadXml(element(R"(<pages cols="2" rows="1"><item/><skip/><item/></pages>)"), nullptr);
    EXPECT_EQ(delegate.indices, (std::vector<int>{0, 1})) << "the index grows only with made items";
    EXPECT_EQ(pages.items.size(), 2u);

    ZCPages made;
    made.delegate = &delegate;
    int calls = 0;
    // The maker is a context pointer plus a function without captures, so the counter travels as
    // void*. It is asked for both elements but makes an item only for the first.
    made.loadLayout(element(R"(<pages><a/><b/></pages>)"), nullptr,
                    {&calls, [](void* count, const pugi::xml_node& element, int index) -> ZCPagesItem* {
                         ++*static_cast<int*>(count);
                         return std::string(element.name()) == "a" ? new ZCPagesItem(element, index, nullptr) : nullptr;
                     }});
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(made.items.size(), 1u) << "the maker comes before the delegate";
}

TEST_F(Pages, FlickTurnsAndSnapsBackOnTheLastPage)
{
    auto pages = grid(kFlickable, items(12));
    ASSERT_EQ(pages->pageCount, 2);
    // The pointer ends at 480, far from the bound at 256 that a slow drag has to pass, so it is
    // the speed of the stroke that turns the page.
    EXPECT_EQ(drag(*pages, 600, 300, -120, 400), 0) << "a drag takes the release from the items";
    frames(*pages, 60);
    EXPECT_EQ(pages->currentPage, 1);
    EXPECT_EQ(delegate.pages, std::vector<int>{1});
    EXPECT_EQ(delegate.turns, 1);
    EXPECT_FLOAT_EQ(pages->transform.positionX, 512 - 1024);

    drag(*pages, 600, 300, -120, 400);
    frames(*pages, 60);
    EXPECT_EQ(pages->currentPage, 1) << "no page after the last";
    EXPECT_FLOAT_EQ(pages->transform.positionX, 512 - 1024) << "snapped back";
}

TEST_F(Pages, SlowDragTurnsOnlyPastATurnBound)
{
    struct Case {
        int from, dx;
        int page;
    };
    // The slide rectangle 0..1024 puts the bounds at 256 and 768.
    const Case cases[] = {{600, -150, 0}, {400, -200, 1}, {700, -99, 0}};
    // At 800 ms none of these strokes is a flick, so the end point decides: 450 and 601 lie
    // between the bounds and keep page 0, while 400 - 200 = 200 is below 256 and turns to page 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from + c.dx);
        auto pages = grid(kFlickable, items(12));
        drag(*pages, c.from, 300, c.dx, 800);
        frames(*pages, 60);
        EXPECT_EQ(pages->currentPage, c.page);
        EXPECT_FLOAT_EQ(pages->transform.positionX, 512 - 1024.0f * float(c.page));
    }
}

TEST_F(Pages, ShortDragStillClicksTheItemUnderThePointer)
{
    struct Case {
        int dx;
        int answer;
        std::vector<int> clicked;
    };
    // Item 0 of the first page spans 352..452 by 324..374.
    const Case cases[] = {{0, 1, {0}}, {3, 1, {0}}, {5, 0, {}}, {-5, 0, {}}};
    // The pointer stays inside item 0 in every case, between 395 and 405, so only the length of
    // the move matters: 3 pixels still click, 5 in either direction make it a drag.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        delegate.clicked.clear();
        auto pages = grid(kFlickable, items(12));
        EXPECT_EQ(drag(*pages, 400, 350, c.dx, 100), c.answer);
        EXPECT_EQ(delegate.clicked, c.clicked);
    }
    auto pages = grid(kFlickable, items(12));
    EXPECT_EQ(drag(*pages, 100, 100, 0, 100), 0) << "outside every item";
}

TEST_F(Pages, WithoutSlideRectangleOrWhenMomentalPressesNeverDrag)
{
    const char* layouts[] = {R"(cols="3" rows="2" pos="512 384")",
                             R"(cols="3" rows="2" pos="512 384" turn_type="MOMENTAL" slide_rect="0 0 1024 768")"};
    for (const char* layout : layouts) {
        SCOPED_TRACE(layout);
        auto pages = grid(layout, items(12));
        drag(*pages, 600, 300, -200, 100);
        EXPECT_FALSE(pages->slide.isDragging());
        EXPECT_FLOAT_EQ(pages->transform.positionX, 512);
        pages->nextPage();
        frames(*pages, 60);
        EXPECT_EQ(pages->currentPage, 1) << "nextPage turns in any case";
    }
    auto momentalPages = grid(layouts[1], items(12));
    momentalPages->nextPage();
    frames(*momentalPages, 1);
    EXPECT_FLOAT_EQ(momentalPages->transform.positionX, 512 - 1024) << "one frame";
}

TEST_F(Pages, PageByPageAttachesOnlyTheCurrentPage)
{
    auto pages = std::make_unique<ZCPages>();
    // This must be set before loadXml, which already attaches the first page; hence no grid()
    // here. Three items at two a page put items 0 and 1 on page 0 and item 2 alone on page 1.
    pages->pageByPage = true;
    pages->loadXml(element("<pages cols=\"2\" rows=\"1\">" + items(3) + "</pages>"), nullptr);
    ASSERT_EQ(pages->gui.root->children.size(), 2u);
    EXPECT_EQ(pages->gui.root->children[0], pages->items[0]->gui->root);
    pages->nextPage();
    frames(*pages, 60);
    ASSERT_EQ(pages->gui.root->children.size(), 1u);
    EXPECT_EQ(pages->gui.root->children[0], pages->items[2]->gui->root);
    EXPECT_EQ(pages->items[2]->gui->root->transform->parent, &pages->items[2]->transform)
        << "attached, not adopted";
}

TEST_F(Pages, DestroyingALoadedGridFreesEveryItemOnce)
{
    auto pages = grid(kFlickable, items(7));
    ZCPagesItem* kept = pages->items[3];
    // A removed item passes to the caller: the grid frees the other six, and the test deletes this
    // one after the grid is gone. The second call answers false because the grid no longer holds
    // the item.
    EXPECT_TRUE(pages->removeItem(kept));
    EXPECT_FALSE(pages->removeItem(kept));
    EXPECT_EQ(pages->items.size(), 6u);
    // No frames follow, so the grid is destroyed with a turn still under way.
    pages->nextPage();
    pages.reset();
    delete kept;
}

TEST_F(Pages, ThePageNumberWidgetFollowsAndTurnsTheGrid)
{
    const std::string dots = texture("dots.png", 40, 10);
    const std::string arrow = texture("arrow.png", 100, 20);
    std::unique_ptr<ZCGUI_PageNumber> widget(dynamic_cast<ZCGUI_PageNumber*>(build(R"(<PAGE_NUMBER ID="12" FILE=")" +
        dots + R"("><POSITION>500 600</POSITION><BUTTONS>
          <a TEXTURE=")" + arrow + R"(" ID="1"><TRANSFORM>-100 0 0 0 0 0 0 0 0 1 1 1</TRANSFORM></a>
          <b TEXTURE=")" + arrow + R"(" ID="2"><TRANSFORM>100 0 0 0 0 0 0 0 0 1 1 1</TRANSFORM></b>
        </BUTTONS></PAGE_NUMBER>)")));
    ASSERT_TRUE(widget);
    widget->loadResources();
    auto single = grid(kFlickable, items(4));
    single->setPageNumberWidget(widget.get());
    EXPECT_FALSE(widget->visible) << "one page needs no page number";

    auto pages = grid(kFlickable, items(12));
    pages->setPageNumberWidget(widget.get());
    EXPECT_EQ(widget->pagination->pageCount, 2u);
    EXPECT_TRUE(widget->visible);
    pages->nextPage();
    frames(*pages, 60);
    EXPECT_EQ(widget->pagination->currentPage, 1) << "the widget follows the grid";

    // Its previous button turns the grid back.
    moveTo(400, 600);
    // The buttons stand at 500 - 100 = 400 and 500 + 100 = 600. Events go to the widget alone, so
    // the grid can turn only through its link with the widget.
    widget->dispatchMouseMove();
    press();
    widget->dispatchMouseDown();
    release();
    widget->dispatchMouseUp();
    frames(*pages, 60);
    EXPECT_EQ(pages->currentPage, 0);

    pages->widgetTurnsPages = false;
    moveTo(600, 600);
    widget->dispatchMouseMove();
    press();
    widget->dispatchMouseDown();
    release();
    widget->dispatchMouseUp();
    frames(*pages, 60);
    EXPECT_EQ(pages->currentPage, 0) << "the grid keeps its page when the widget may not turn it";
    single->pageNumber = nullptr;
    pages->pageNumber = nullptr;
}

TEST_F(Pages, AMissingLayoutFileIsFatal)
{
    ZCPages pages;
    // EXPECT_EXIT runs the call in a child process, so the exit does not end the test run, and
    // matches the last argument against the child's stderr.
    EXPECT_EXIT(pages.loadFile("pages_missing.xml"), ::testing::ExitedWithCode(255), "pages_missing.xml");
}

}  // namespace
