/*
 * Drives an event hub with logging listeners and checks who hears an event, in which order and
 * when. The fixture holds one log, one hub and the listeners; a listener first registers callbacks
 * under event ids and then joins the hub. A post calls the matching callbacks at once, while a
 * queued post waits for a flush. Handlers append "label:id" to the shared log, so a single
 * comparison covers both receivers and order. Many tests set a reaction that adds, removes or
 * destroys listeners, or posts again, in the middle of a delivery. Typed events with arguments use
 * a separate listener type that stores what it receives.
 */
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/events/event_dispatcher.h"

using namespace ZOR;

namespace {

using Log = std::vector<std::string>;

// Hears the ids it is told to and logs "label:id"; `reaction` runs inside
// the handler.
class TestListener : public gListener {
public:
    TestListener(Log& log, std::string label) : mLog(log), mLabel(std::move(label)) {}

    // The callback's data pointer is the address of a list element. A std::list keeps its elements
    // in place as it grows, so closures handed out by earlier calls stay valid; a vector could
    // move them.
    void hear(int id)
    {
        mHearings.push_back({this, id});
        listen(id, Closure<void()>{&mHearings.back(), &onEvent});
    }

    std::function<void(TestListener&, int)> reaction;

private:
    struct Hearing {
        TestListener* owner;
        int id;
    };
    // A plain static function, since the closure carries only a data pointer. Logging comes before
    // the reaction, so events posted from inside the reaction show up after this entry. The
    // reaction must stay last: it may destroy the listener, and with it both self and hearing.
    static void onEvent(void* data)
    {
        auto* hearing = static_cast<Hearing*>(data);
        TestListener& self = *hearing->owner;
        self.mLog.push_back(self.mLabel + ":" + std::to_string(hearing->id));
        if (self.reaction)
            self.reaction(self, hearing->id);
    }

    Log& mLog;
    std::string mLabel;
    std::list<Hearing> mHearings;
};

struct DispatcherTest : ::testing::Test {
    // Creates a listener, registers its ids and then joins it to the hub, so call order is hub
    // order and also the index in listeners. With join false the hub does not know it until the
    // test adds it. The returned reference survives later calls because the vector moves only the
    // unique_ptrs, not the listeners.
    TestListener& make(const std::string& label, std::initializer_list<int> ids, bool join = true)
    {
        listeners.push_back(std::make_unique<TestListener>(log, label));
        TestListener& listener = *listeners.back();
        for (int id : ids)
            listener.hear(id);
        if (join)
            hub.addListener(&listener);
        return listener;
    }

    // Declared before the listeners, so it is destroyed after them; they hold a reference to it.
    Log log;
    ZC_EVENT_DISPATCHER hub;
    std::vector<std::unique_ptr<TestListener>> listeners;
};

TEST_F(DispatcherTest, ImmediatePostReachesEveryListenerOfTheIdInRegistrationOrder)
{
    make("a", {EV_LEVEL_LOADED, EV_LEVEL_FINISHED});
    make("b", {EV_LEVEL_FINISHED});
    make("c", {EV_LEVEL_LOADED});
    TestListener& silent = make("silent", {});
    silent.listen(EV_LEVEL_LOADED, Closure<void()>{});  // no function: skipped

    hub.post(EV_LEVEL_LOADED);
    hub.post(EV_STORE_OPENED);  // nobody holds it
    hub.post(EV_LEVEL_FINISHED);
    // The numbers are the enum values: 4 is the loaded event, 5 the finished one. For 4, a comes
    // before c because it joined first, and b is absent since it holds only 5.
    EXPECT_EQ(log, (Log{"a:4", "c:4", "a:5", "b:5"}));
}

TEST_F(DispatcherTest, TheFirstCallbackOfAnIdWinsAndAListenerJoinsOnce)
{
    TestListener& a = make("a", {EV_LEVEL_LOADED});
    Log other;
    TestListener stranger(other, "stranger");
    // The stranger never joins the hub, so its log can fill only if a took over its callback.
    stranger.hear(EV_LEVEL_LOADED);
    EXPECT_FALSE(a.listen(EV_LEVEL_LOADED, stranger.find<void()>(EV_LEVEL_LOADED)));

    // make() has already joined a; a second entry in the hub would log "a:4" twice.
    hub.addListener(&a);
    hub.post(EV_LEVEL_LOADED);
    EXPECT_EQ(log, Log{"a:4"});
    EXPECT_TRUE(other.empty());
}

TEST_F(DispatcherTest, QueuedIdsWaitForTheFlushAndArriveInOrderToEveryListener)
{
    // Ids are registered in the opposite order to the posts below, so the expected 24 before 7
    // proves that queue order decides, not registration order.
    make("a", {EV_GAMEPLAY_PAUSED, EV_HINT_APPLIED});
    make("b", {EV_GAMEPLAY_PAUSED, EV_HINT_APPLIED});
    hub.post(EV_HINT_APPLIED, true);
    hub.post(EV_GAMEPLAY_PAUSED, true);
    EXPECT_TRUE(log.empty());

    hub.flush();
    EXPECT_EQ(log, (Log{"a:24", "b:24", "a:7", "b:7"}));
    EXPECT_EQ(hub.queuedCount(), 0u);
    // A second flush finds an empty queue; if the first had left ids behind, the log would grow
    // past 4 entries.
    hub.flush();
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(DispatcherTest, AnIdQueuedDuringTheFlushIsDeliveredInThatFlush)
{
    // The reaction is set after the listener has joined, which works because the handler reads it
    // at call time. It queues 27 while the flush is handling 26, so a flush that handled only the
    // ids present at its start would leave one in the queue.
    make("a", {EV_STORE_SHOWN, EV_STORE_CLOSED}).reaction = [&](TestListener&, int id) {
        if (id == EV_STORE_SHOWN)
            hub.post(EV_STORE_CLOSED, true);
    };
    hub.post(EV_STORE_SHOWN, true);
    hub.flush();
    EXPECT_EQ(log, (Log{"a:26", "a:27"}));
    EXPECT_EQ(hub.queuedCount(), 0u);
}

// What the first listener does while it hears the first of two events, with
// the events delivered at once or through the queue.
struct ChangeCase {
    const char* name;
    std::function<void(DispatcherTest&, TestListener& a, TestListener& b, TestListener& c)> change;
    // Holds for both delivery modes, as the same case runs immediate and queued.
    Log expected;
};

// GoogleTest finds this by argument lookup and prints the case name in failure messages in place
// of raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class DispatcherChange : public DispatcherTest,
                         public ::testing::WithParamInterface<std::tuple<ChangeCase, bool>> {};

TEST_P(DispatcherChange, ChangesMadeDuringADeliveryTakeEffectForLaterEvents)
{
    const auto& [c, queued] = GetParam();
    TestListener& a = make("a", {EV_GAMEPLAY_PAUSED, EV_GAMEPLAY_RESUMED});
    TestListener& b = make("b", {EV_GAMEPLAY_PAUSED, EV_GAMEPLAY_RESUMED});
    TestListener& late = make("c", {EV_GAMEPLAY_PAUSED, EV_GAMEPLAY_RESUMED}, false);
    // Limits the change to a's first event. Without it, RemoveThenAddBack would take b out again
    // during the second event and "b:8" would be lost.
    bool done = false;
    a.reaction = [&](TestListener&, int) {
        if (!done)
            c.change(*this, a, b, late);
        done = true;
    };
    // Each queued event gets its own flush, so the change made while 7 is delivered is complete
    // before 8 is even posted.
    if (queued) {
        hub.post(EV_GAMEPLAY_PAUSED, true);
        hub.flush();
        hub.post(EV_GAMEPLAY_RESUMED, true);
        hub.flush();
    } else {
        hub.post(EV_GAMEPLAY_PAUSED);
        hub.post(EV_GAMEPLAY_RESUMED);
    }
    EXPECT_EQ(log, c.expected);
}

// Removal counts at once, joining counts from the next event. RemoveThenAddBack shows both: a
// removes b while 7 is delivered, so b misses 7, and being added back it hears 8. Six changes
// times two modes give twelve tests, and the last lambda builds names such as AddOtherQueued,
// which must be unique.
INSTANTIATE_TEST_SUITE_P(Changes, DispatcherChange, ::testing::Combine(::testing::Values(
    ChangeCase{"AddOther", [](auto& t, auto&, auto&, auto& c) { t.hub.addListener(&c); },
               {"a:7", "b:7", "a:8", "b:8", "c:8"}},
    ChangeCase{"AddOtherTwice", [](auto& t, auto&, auto&, auto& c) { t.hub.addListener(&c); t.hub.addListener(&c); },
               {"a:7", "b:7", "a:8", "b:8", "c:8"}},
    ChangeCase{"RemoveOther", [](auto& t, auto&, auto& b, auto&) { t.hub.removeListener(&b); },
               {"a:7", "a:8"}},
    ChangeCase{"RemoveSelf", [](auto& t, auto& a, auto&, auto&) { t.hub.removeListener(&a); },
               {"a:7", "b:7", "b:8"}},
    ChangeCase{"AddThenRemove", [](auto& t, auto&, auto&, auto& c) { t.hub.addListener(&c); t.hub.removeListener(&c); },
               {"a:7", "b:7", "a:8", "b:8"}},
    ChangeCase{"RemoveThenAddBack", [](auto& t, auto&, auto& b, auto&) { t.hub.removeListener(&b); t.hub.addListener(&b); },
               {"a:7", "a:8", "b:8"}}),
    ::testing::Bool()),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Queued" : "Immediate"); });

TEST_F(DispatcherTest, AListenerDestroyedByAnotherHandlerIsNeverCalled)
{
    make("a", {EV_CELL_OPENED_CORRECT});
    make("b", {EV_CELL_OPENED_CORRECT});
    make("c", {EV_CELL_OPENED_CORRECT});
    // The listener leaves the hub before it is destroyed, so the hub holds no pointer to freed
    // memory. Its slot in the vector stays, now null, which means the second post passes a null
    // pointer to removeListener and resets an empty slot.
    listeners[0]->reaction = [&](TestListener&, int) {
        hub.removeListener(listeners[1].get());
        listeners[1].reset();
    };
    hub.post(EV_CELL_OPENED_CORRECT);
    hub.post(EV_CELL_OPENED_CORRECT);
    EXPECT_EQ(log, (Log{"a:18", "c:18", "a:18", "c:18"}));
}

TEST_F(DispatcherTest, AListenerThatDestroysItselfInItsHandlerIsNeverCalledAgain)
{
    make("a", {EV_STORE_OPENED});
    make("b", {EV_STORE_OPENED});
    // After the reset, self refers to a destroyed object, so no statement may follow it. The first
    // post must still reach b.
    listeners[0]->reaction = [&](TestListener& self, int) {
        hub.removeListener(&self);
        listeners[0].reset();
    };
    hub.post(EV_STORE_OPENED);
    hub.post(EV_STORE_OPENED);
    EXPECT_EQ(log, (Log{"a:25", "b:25", "b:25"}));
}

TEST_F(DispatcherTest, ANestedPostIsDeliveredAtOnceAndSkipsNobodyAfterIt)
{
    TestListener& a = make("a", {EV_LEVEL_LOADED, EV_HINT_STARTED});
    make("b", {EV_LEVEL_LOADED, EV_HINT_STARTED});
    make("c", {EV_LEVEL_LOADED});
    TestListener& late = make("late", {EV_LEVEL_LOADED, EV_HINT_STARTED}, false);
    a.reaction = [&](TestListener& self, int id) {
        // The nested event comes back to this same listener; without this return it would post
        // again from inside itself without end.
        if (id != EV_LEVEL_LOADED)
            return;
        hub.addListener(&late);
        hub.post(EV_HINT_STARTED);
        // After the inner delivery the outer one still runs: removing now
        // must neither skip b nor let "late" in before it ends.
        hub.removeListener(&self);
    };
    hub.post(EV_LEVEL_LOADED);
    // The inner event 23 runs completely, for a and b, before 4 goes on to b and c. "late" joined
    // before the inner post, yet hears neither, because the outer delivery is still running.
    EXPECT_EQ(log, (Log{"a:4", "a:23", "b:23", "b:4", "c:4"}));
    log.clear();
    hub.post(EV_LEVEL_LOADED);
    EXPECT_EQ(log, (Log{"b:4", "c:4", "late:4"}));
}

struct Shopper : gListener {
    // Takes the text by value and alters its own copy after storing it. If the listeners shared
    // one string, the second would record the altered text.
    void onBought(std::string item)
    {
        bought.push_back(item);
        item += " (changed by the first listener)";
    }
    void onProperty(std::string key, const ZCProperty* property)
    {
        properties.push_back(key);
        seen = property;
    }
    std::vector<std::string> bought;
    std::vector<std::string> properties;
    const ZCProperty* seen = nullptr;
};

TEST_F(DispatcherTest, TypedEventsGiveEachListenerItsOwnArgumentsAndSkipOtherSignatures)
{
    Shopper first;
    Shopper second;
    for (Shopper* s : {&first, &second}) {
        s->listen(EV_ITEM_BOUGHT, Closure<void(std::string)>::bind<&Shopper::onBought>(s));
        s->listen(EV_PLAYER_PROPERTY_CHANGED,
                  Closure<void(std::string, const ZCProperty*)>::bind<&Shopper::onProperty>(s));
        hub.addListener(s);
    }
    make("wrong", {EV_ITEM_BOUGHT});  // a void() callback under a text id

    hub.sendTextEvent(EV_ITEM_BOUGHT, "hint");
    // Only the pointer travels: the hub never looks inside a property.
    auto* property = reinterpret_cast<const ZCProperty*>(&first);
    // No id is passed here; the event arrives at the callbacks registered under
    // EV_PLAYER_PROPERTY_CHANGED.
    hub.sendTextPropertyEvent("money", property);

    EXPECT_EQ(first.bought, std::vector<std::string>{"hint"});
    EXPECT_EQ(second.bought, std::vector<std::string>{"hint"});
    EXPECT_EQ(second.properties, std::vector<std::string>{"money"});
    EXPECT_EQ(second.seen, property);
    EXPECT_TRUE(log.empty());
    // Both shoppers are locals and die before the fixture's hub, so the hub must let go of its
    // pointers to them first.
    hub.clear();
}

TEST_F(DispatcherTest, RemovedAndClearedListenersHearNothing)
{
    TestListener& a = make("a", {EV_LEVEL_LOADED});
    make("b", {EV_LEVEL_LOADED});
    hub.removeListener(&a);
    hub.removeListener(&a);  // not there any more: nothing
    EXPECT_FALSE(hub.isListening(&a));
    hub.post(EV_LEVEL_LOADED);
    EXPECT_EQ(log, Log{"b:4"});

    hub.post(EV_GAMEPLAY_PAUSED, true);
    // Drops the remaining listener b as well, so the log keeps its single entry from before.
    hub.clear();
    hub.post(EV_LEVEL_LOADED);
    hub.flush();
    EXPECT_EQ(log, Log{"b:4"});
}

}  // namespace
