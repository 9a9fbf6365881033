/*
 * Checks how a widget tree passes on input, focus, alpha, visibility and drawing, and how a
 * container sorts widgets into drawing levels. A test gives a FakeWidget an event code per slot,
 * dispatches from the root, then reads the returned event, the focus marks, the call counts or the
 * shared log. GuiTreeTest supplies a fixed tree, while GuiContainerTest starts from an empty root
 * and grows its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/platform/input.h"
#include "engine/core/render/transform.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/scene/gui/gui_object.h"

using namespace ZOR;

namespace {

using Log = std::vector<std::string>;

// The four dispatch routes; a slot is both the key into a widget's codes and the choice made by
// dispatch().
enum Slot { UPDATE, UP, DOWN, MOVE };

// A widget whose answers per slot come from the test; it logs draws and
// alpha changes under its name.
class FakeWidget : public ZC_GUI_OBJECT {
public:
    FakeWidget(int id, std::string label, Log& log) : ZC_GUI_OBJECT(id), label(std::move(label)), mLog(log) {}

    ZS_GUI_EVENT* update() override { return reply(UPDATE); }
    ZS_GUI_EVENT* onMouseUp() override { return reply(UP); }
    ZS_GUI_EVENT* onMouseDown() override { return reply(DOWN); }
    ZS_GUI_EVENT* onMouseMove() override { return reply(MOVE); }
    // Logs even while hidden, so a missing entry means that the tree walk skipped this widget.
    void draw() override { mLog.push_back("draw " + label); }
    void setAlpha(float) override { mLog.push_back("alpha " + label); }
    void loadResources() override { mLog.push_back("load " + label); }
    void releaseResources() override { mLog.push_back("release " + label); }
    uintptr_t getBatchKey() override { return batchKey; }

    // Answers the child with its own type, so a branch can be built on the result.
    FakeWidget* add(FakeWidget* child)
    {
        addChild(child);
        return child;
    }

    std::map<Slot, int> codes;  // what each slot answers; absent = nothing
    std::string label;
    uintptr_t batchKey = 0;
    // Counts the four slots together, including calls that answered nothing.
    int calls = 0;

private:
    ZS_GUI_EVENT* reply(Slot slot)
    {
        // Counted before the lookup, so a widget with no code still shows that it was asked. The
        // event's code is reset so that one from an earlier dispatch doesn't linger.
        ++calls;
        event.code = GUI_EVENT_NONE;
        // find and not operator[], which would insert a code of 0 and turn "absent" into an
        // answer.
        auto it = codes.find(slot);
        return it == codes.end() ? nullptr : answer(it->second);
    }
    // Borrowed from the fixture, which must keep the log alive as long as the widget.
    Log& mLog;
};

ZS_GUI_EVENT* dispatch(ZC_GUI_OBJECT& root, Slot slot)
{
    switch (slot) {
    case UPDATE: return root.dispatchUpdate();
    case UP: return root.dispatchMouseUp();
    case DOWN: return root.dispatchMouseDown();
    case MOVE: return root.dispatchMouseMove();
    }
    return nullptr;
}

// root
//   a (1)        b (2)        c (3)
//   a1 (11)      b1 (21)
struct GuiTreeTest : ::testing::Test {
    // The order of adding is the order of the siblings, which the routing and logging tests depend
    // on.
    GuiTreeTest()
    {
        a = root.add(new FakeWidget(1, "a", log));
        a1 = a->add(new FakeWidget(11, "a1", log));
        b = root.add(new FakeWidget(2, "b", log));
        b1 = b->add(new FakeWidget(21, "b1", log));
        c = root.add(new FakeWidget(3, "c", log));
    }
    void markAll() { root.setFocusTree(true); }
    // Names the marked widgets in pre-order, for example "b b1". The root is left out, so tests
    // check its mark separately.
    std::string focused() const
    {
        std::string out;
        for (const FakeWidget* w : {a, a1, b, b1, c})
            if (w->focus)
                out += (out.empty() ? "" : " ") + w->label;
        return out;
    }

    // Declared before the root: members are destroyed in reverse order, so the log outlives the
    // widgets that refer to it.
    Log log;
    FakeWidget root{0, "root", log};
    FakeWidget *a, *a1, *b, *b1, *c;
};

struct RouteCase {
    const char* name;
    Slot slot;
    std::vector<std::pair<int, int>> answers;  // widget id, event code
    int answeredId;                            // -1: nothing answered
    std::string focusAfter;                    // with every mark set before
};

void PrintTo(const RouteCase& c, std::ostream* os)
{
    *os << c.name;
}

class GuiRouting : public GuiTreeTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(GuiRouting, TheFirstAnswerInTreeOrderWinsAndMovesTheFocus)
{
    const RouteCase& rc = GetParam();
    for (auto [id, code] : rc.answers) {
        // findChild never answers the object it is called on, so id 0 has to be mapped to the root
        // by hand.
        auto* w = id == 0 ? static_cast<FakeWidget*>(&root) : static_cast<FakeWidget*>(root.findChild(id));
        w->codes[rc.slot] = code;
    }
    // With every mark set first, a name missing from focusAfter was cleared by the dispatch and
    // not merely left unmarked.
    markAll();
    root.focus = false;
    ZS_GUI_EVENT* answer = dispatch(root, rc.slot);
    if (rc.answeredId < 0) {
        EXPECT_EQ(answer, nullptr);
    } else {
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->id, rc.answeredId);
    }
    EXPECT_EQ(focused(), rc.focusAfter);
}

// In UpdateClearsEarlierOnly, b1 answers through b: the earlier branch a loses its marks with a1,
// and the later c keeps its own, leaving "b b1 c". The same press sent as DOWN clears c too,
// leaving "b b1".
INSTANTIATE_TEST_SUITE_P(Inputs, GuiRouting, ::testing::Values(
    // Nothing answers: the root's own slot, no focus change.
    RouteCase{"Nothing", DOWN, {}, -1, "a a1 b b1 c"},
    // A child before its parent, the first branch before later ones.
    RouteCase{"DeepestFirst", DOWN, {{1, GUI_EVENT_PRESS}, {11, GUI_EVENT_PRESS}}, 11, "a a1"},
    RouteCase{"EarlierSiblingWins", UP, {{2, GUI_EVENT_CLICK}, {3, GUI_EVENT_CLICK}}, 2, "b b1"},
    // Focus codes clear every other branch for input...
    RouteCase{"PressClearsOthers", DOWN, {{21, GUI_EVENT_PRESS}}, 21, "b b1"},
    RouteCase{"ClickClearsOthers", UP, {{3, GUI_EVENT_CLICK}}, 3, "c"},
    RouteCase{"EditFocusOnMove", MOVE, {{2, GUI_EVENT_EDIT_FOCUS}}, 2, "b b1"},
    // ...but only the earlier siblings for the update.
    RouteCase{"UpdateClearsEarlierOnly", UPDATE, {{21, GUI_EVENT_PRESS}}, 21, "b b1 c"},
    RouteCase{"UpdateFromFirstKeepsLater", UPDATE, {{1, GUI_EVENT_PRESS}}, 1, "a a1 b b1 c"},
    // Other codes touch no focus mark.
    RouteCase{"HoverEnter", MOVE, {{21, GUI_EVENT_HOVER_ENTER}}, 21, "a a1 b b1 c"},
    RouteCase{"HoverLeave", MOVE, {{3, GUI_EVENT_HOVER_LEAVE}}, 3, "a a1 b b1 c"},
    RouteCase{"Drag", MOVE, {{11, GUI_EVENT_DRAG}}, 11, "a a1 b b1 c"},
    RouteCase{"ValueChanged", UP, {{21, GUI_EVENT_VALUE_CHANGED}}, 21, "a a1 b b1 c"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuiTreeTest, TheAnsweringWidgetsAncestorsTakeTheFocusMark)
{
    // markAll isn't called here, so marks found afterwards were set on the way back up from b1.
    b1->codes[DOWN] = GUI_EVENT_PRESS;
    dispatch(root, DOWN);
    EXPECT_TRUE(root.focus);
    EXPECT_TRUE(b->focus);
    EXPECT_FALSE(b1->focus);  // its own mark is the widget's business
}

TEST_F(GuiTreeTest, AfterTheWinnerNoLaterSiblingIsAsked)
{
    a1->codes[DOWN] = GUI_EVENT_PRESS;
    dispatch(root, DOWN);
    EXPECT_EQ(a1->calls, 1);
    // A parent's own slot comes after its children, so a is not asked once a1 has answered.
    EXPECT_EQ(a->calls, 0);
    // Counts only go up from 0, so a zero sum means that none of the four was asked.
    EXPECT_EQ(b->calls + b1->calls + c->calls + root.calls, 0);
}

TEST_F(GuiTreeTest, ADisabledParentShutsOutItsWholeSubtree)
{
    ZS_POINT mouse{40, 60};
    // The pointer is global and mouse is local, so it is put back before the test ends.
    ZS_POINT* saved = gMousePos;
    gMousePos = &mouse;
    b->setEnabled(false);
    EXPECT_FALSE(b1->enabled);
    b1->enabled = true;  // enabled itself, still shut out
    b1->codes = {{UPDATE, GUI_EVENT_PRESS}, {UP, GUI_EVENT_CLICK}, {DOWN, GUI_EVENT_PRESS}, {MOVE, GUI_EVENT_HOVER_ENTER}};
    for (Slot slot : {UPDATE, UP, DOWN, MOVE})
        EXPECT_EQ(dispatch(root, slot), nullptr);
    EXPECT_EQ(b1->calls + b->calls, 0);
    // Dispatch stores the cursor in the widgets it reaches, even if they answer nothing: a1 and c
    // receive the mouse's 40 and 60, while b1 behind the disabled b keeps 0.
    EXPECT_EQ(b1->cursorX, 0.0f);
    EXPECT_EQ(a1->cursorX, 40.0f);
    EXPECT_EQ(c->cursorY, 60.0f);
    gMousePos = saved;
}

TEST_F(GuiTreeTest, FindChildSearchesDescendantsInPreOrderAndNeverItself)
{
    c->event.id = 11;  // shares a1's id; a1 comes first in pre-order
    EXPECT_EQ(root.findChild(11), a1);
    EXPECT_EQ(root.findChild(21), b1);
    // The root's id is 0 and b's is 2, so these two searches would succeed if the starting object
    // counted.
    EXPECT_EQ(root.findChild(0), nullptr);
    EXPECT_EQ(b->findChild(2), nullptr);
    EXPECT_EQ(root.findChild(99), nullptr);
}

TEST_F(GuiTreeTest, AlphaReachesEveryObjectAfterItsWholeSubtree)
{
    root.setAlphaTree(0.5f);
    EXPECT_EQ(log, (Log{"alpha a1", "alpha a", "alpha b1", "alpha b", "alpha c", "alpha root"}));
    // The fake setAlpha only logs, so this value was written by setAlphaTree itself.
    EXPECT_EQ(b1->alpha, 0.5f);
}

TEST_F(GuiTreeTest, DrawTreeSkipsHiddenSubtreesAndSetVisibleReachesDescendants)
{
    // Setting the field, without setVisible, leaves b1 marked visible. Its missing draw entry
    // therefore comes from the walk stopping at b.
    b->visible = false;
    root.drawTree();
    EXPECT_EQ(log, (Log{"draw root", "draw a", "draw a1", "draw c"}));

    root.setVisible(false);
    EXPECT_FALSE(b1->visible);
    root.setVisible(true);
    // setVisible overwrites each descendant's own flag, so b, hidden by itself above, is shown
    // again.
    EXPECT_TRUE(b->visible);
    EXPECT_TRUE(b1->visible);
}

TEST_F(GuiTreeTest, ChildrenArePlacedInTheirParentsSpace)
{
    EXPECT_EQ(a1->parent, a);
    EXPECT_EQ(a1->transform->parent, a->transform);
    a->setPosition(100, 50, 0);
    a1->setPosition(10, 5, 0);
    ZS_TRANSFORM3 world;
    // Positions add up along the parent chain: 100 + 10 = 110 and 50 + 5 = 55.
    a1->transform->world(world);
    EXPECT_FLOAT_EQ(world.positionX, 110.0f);
    EXPECT_FLOAT_EQ(world.positionY, 55.0f);
}

// The container: three levels below the root, image textures as batch keys.
struct GuiContainerTest : ::testing::Test {
    // Every widget gets id 0, since the container tests tell them apart by label.
    FakeWidget* add(ZC_GUI_OBJECT* parent, const std::string& label, uintptr_t key = 0)
    {
        auto* w = new FakeWidget(0, label, log);
        w->batchKey = key;
        parent->addChild(w);
        return w;
    }
    // The cast holds because the tests add nothing but FakeWidgets and the root is in no level.
    // at() throws for a level that doesn't exist.
    std::vector<std::string> labels(size_t level)
    {
        std::vector<std::string> out;
        for (ZC_GUI_OBJECT* o : gui.levels.at(level))
            out.push_back(static_cast<FakeWidget*>(o)->label);
        return out;
    }

    Log log;
    ZC_GUI_CONTAINER gui;
};

TEST_F(GuiContainerTest, LevelsFollowDepthInPreOrderAndDrawLevelByLevel)
{
    FakeWidget* panel = add(gui.root, "panel");
    FakeWidget* row = add(panel, "row");
    add(row, "cell");
    add(panel, "button");
    add(gui.root, "label");
    // Adding widgets doesn't sort them by itself here; the levels are rebuilt once the tree is
    // complete.
    gui.rebuildLevels();

    ASSERT_GE(gui.levels.size(), 3u);
    EXPECT_LE(gui.levels.size(), 4u);  // a trailing empty level may exist
    // Level 0 holds the root's children, not the root.
    EXPECT_EQ(labels(0), (Log{"panel", "label"}));
    EXPECT_EQ(labels(1), (Log{"row", "button"}));
    EXPECT_EQ(labels(2), Log{"cell"});

    panel->visible = false;  // each widget's own draw decides about that
    gui.draw();
    EXPECT_EQ(log, (Log{"draw panel", "draw label", "draw row", "draw button", "draw cell"}));
}

TEST_F(GuiContainerTest, GroupingPutsEqualBatchKeysTogetherInOrderOfFirstAppearance)
{
    const uintptr_t t1 = 0x1000, t2 = 0x2000;
    add(gui.root, "image T1 first", t1);
    add(gui.root, "label");
    add(gui.root, "image T2", t2);
    add(gui.root, "image T1 second", t1);
    add(gui.root, "button");
    gui.rebuildLevels();
    // Key 0 forms a group like any other, so label and button come together. T1 appeared first,
    // then 0, then T2, and the order inside a group is the order of adding.
    EXPECT_EQ(labels(0), (Log{"image T1 first", "image T1 second", "label", "button", "image T2"}));
}

TEST_F(GuiContainerTest, AnEmptyTreeDrawsNothingAndItsDispatchesAnswerNull)
{
    gui.rebuildLevels();
    gui.draw();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(gui.root->dispatchMouseDown(), nullptr);
    EXPECT_EQ(gui.root->dispatchUpdate(), nullptr);
}

TEST_F(GuiContainerTest, ResourcesGoRootFirstThenEachSubtreeInPreOrder)
{
    FakeWidget* a = add(gui.root, "a");
    add(a, "a1");
    add(gui.root, "b");
    gui.loadResources();
    gui.releaseResources();
    // The container's root is no FakeWidget and logs nothing, so the list starts at a. Releasing
    // runs in the same order as loading, not in reverse.
    EXPECT_EQ(log, (Log{"load a", "load a1", "load b", "release a", "release a1", "release b"}));
}

}  // namespace
