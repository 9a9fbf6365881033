/*
 * Drives a store's purchase wrapper frame by frame and checks which calls reach the delegate, in
 * what order and in which frame. purchase only starts a purchase; it is update, called once a
 * frame with the frame time in gFrameDelta, that brings it to its end. The outcome is set on the
 * wrapper or taken from an environment variable when the wrapper is made.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/engine_globals.h"
#include "game/progress/in_app_store.h"
#include "game/progress/purchase_wrapper.h"

namespace {

using ZOR::PurchaseOutcome;

constexpr float kDelta = 1.0f / 60.0f;

// Writes down every call with the frame it came in.
struct RecordingDelegate : ZOR::ZC_IGP_DELEGATE {
    void productsUpdated() override { calls.push_back("updated"); }
    void purchaseStarted() override { calls.push_back("started"); }
    void purchaseFinished(const ZCInAppProduct* product, bool succeeded) override {
        // The product may be null, as in the finish report of a successful purchase, and is then
        // written as "none".
        calls.push_back(std::string("finished ") + (product ? product->name : "none") + (succeeded ? " true" : " false"));
        finishFrame = frame;
    }
    void purchaseSucceeded(const ZCInAppProduct* product) override {
        calls.push_back("succeeded " + (product ? product->name : std::string("none")));
    }

    std::vector<std::string> calls;
    int frame = 0;
    // -1 means that no finish has been reported yet.
    int finishFrame = -1;
};

class Purchases : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(document.load_string(R"(<inapp app_key="k">
            <item name="pack03" product_id="id.pack03" type="n"/>
            <item name="life6" product_id="id.life6" type="c"/>
        </inapp>)"));
        ASSERT_TRUE(store.load(document.document_element(), "", nullptr));
        // The delegate is set after the load, so its list of calls starts out empty.
        store.delegate = &delegate;
    }
    // gFrameDelta is a global, so it is put back for the tests that follow.
    void TearDown() override { gFrameDelta = 0.0f; }

    // The cast is valid only as long as the store makes the test wrapper.
    ZOR::ZC_IGP_WRAPPER_TEST& wrapper() { return *static_cast<ZOR::ZC_IGP_WRAPPER_TEST*>(store.wrapper); }

    void runFrames(int count) {
        gFrameDelta = kDelta;
        for (int i = 0; i < count; ++i) {
            // Counted before the update, so the first update after a reset is frame 1.
            ++delegate.frame;
            store.wrapper->update();
        }
    }

    pugi::xml_document document;
    ZCInAppStore store;
    RecordingDelegate delegate;
};

TEST_F(Purchases, EachOutcomeReportsInItsOrderAndTime) {
    struct Case {
        PurchaseOutcome outcome;
        int earliestFrame, latestFrame;  // of the finish report, at 1/60 s a frame
        std::vector<std::string> calls;
    };
    // 120 frames of 1/60 s are 2 seconds, and two more frames are allowed because the float steps
    // may add up to slightly less. A cancelled purchase ends at the first update. Success names
    // the product in its own call and none at the finish, while the other two name it at the
    // finish.
    const Case cases[] = {
        {PurchaseOutcome::Success, 120, 122, {"started", "succeeded pack03", "finished none true"}},
        {PurchaseOutcome::Fail, 120, 122, {"started", "finished pack03 false"}},
        {PurchaseOutcome::Cancel, 1, 1, {"started", "finished pack03 false"}},
    };
    for (const Case& c : cases) {
        delegate.calls.clear();
        delegate.frame = 0;
        delegate.finishFrame = -1;
        wrapper().setOutcome(c.outcome);

        store.wrapper->purchase("id.pack03");
        EXPECT_EQ(delegate.calls, std::vector<std::string>{"started"});  // nothing completes inside purchase
        EXPECT_TRUE(wrapper().isPurchasing());
        // Stops one frame before the earliest finish: 119 frames for Success and Fail, none for
        // Cancel.
        runFrames(c.earliestFrame - 1);
        EXPECT_EQ(delegate.finishFrame, -1);
        // Runs through the allowed window, which is 122 - 120 + 1 = 3 frames for Success and Fail,
        // and 1 for Cancel.
        runFrames(c.latestFrame - c.earliestFrame + 1);
        EXPECT_GE(delegate.finishFrame, c.earliestFrame);
        EXPECT_LE(delegate.finishFrame, c.latestFrame);
        EXPECT_EQ(delegate.calls, c.calls);
        EXPECT_FALSE(wrapper().isPurchasing());
        runFrames(200);
        EXPECT_EQ(delegate.calls, c.calls);  // nothing more
    }
}

TEST_F(Purchases, RefusedPurchasesDoNothing) {
    store.wrapper->purchase("id.unknown");
    store.wrapper->purchase("pack03");  // a name, not a product id
    runFrames(300);
    EXPECT_TRUE(delegate.calls.empty());

    // A second purchase while one runs is refused; the first ends normally.
    store.wrapper->purchase("id.pack03");
    runFrames(60);
    store.wrapper->purchase("id.life6");
    // 60 + 120 = 180 frames go past the latest finish at 122, so the first purchase must have
    // ended by now. A trace of life6 would show up in the calls.
    runFrames(120);
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"started", "succeeded pack03", "finished none true"}));

    // Without update the purchase never ends.
    delegate.calls.clear();
    store.wrapper->purchase("id.life6");
    EXPECT_EQ(delegate.calls, std::vector<std::string>{"started"});

    // Without a delegate nothing starts, and nothing stays pending.
    ZCInAppStore silent;
    ASSERT_TRUE(silent.load(document.document_element(), "", nullptr));
    silent.wrapper->purchase("id.life6");
    EXPECT_FALSE(static_cast<ZOR::ZC_IGP_WRAPPER_TEST*>(silent.wrapper)->isPurchasing());
}

TEST_F(Purchases, PricesReachTheDelegateOnceItIsSet) {
    store.wrapper->requestProducts();
    EXPECT_EQ(delegate.calls, std::vector<std::string>{"updated"});
}

TEST(PurchaseOutcome, TheEnvironmentPicksTheStandInsOutcome) {
    const std::pair<const char*, PurchaseOutcome> cases[] = {
        {nullptr, PurchaseOutcome::Success}, {"success", PurchaseOutcome::Success},
        {"fail", PurchaseOutcome::Fail},     {"cancel", PurchaseOutcome::Cancel},
        {"FAIL", PurchaseOutcome::Success},  {"", PurchaseOutcome::Success},
    };
    for (const auto& [text, outcome] : cases) {
        EXPECT_EQ(ZOR::purchaseOutcomeFromText(text), outcome) << (text ? text : "unset");
    }

    // Read once, when the wrapper is made.
    setenv("NONOGRAM_PURCHASE", "cancel", 1);
    // The variable is set only while the store is constructed. A later read would find it unset
    // and pick success, which does not finish within the single update below.
    ZCInAppStore store;
    unsetenv("NONOGRAM_PURCHASE");
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<inapp><item name="a" product_id="id.a"/></inapp>)"));
    ASSERT_TRUE(store.load(document.document_element(), "", nullptr));
    RecordingDelegate delegate;
    store.delegate = &delegate;
    store.wrapper->purchase("id.a");
    gFrameDelta = kDelta;
    store.wrapper->update();
    // This test does not use the fixture, so it has to reset the global itself.
    gFrameDelta = 0.0f;
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"started", "finished a false"}));
}

}  // namespace
