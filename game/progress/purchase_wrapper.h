#pragma once
// The purchase wrapper speaks to the outside store for the in-app catalogue.
// No payment provider exists here, so the one wrapper is a stand-in that
// answers every purchase itself after a delay of frame time.
#include <string>

#include "engine/core/hooks.h"
#include "engine/scene/bots/bot_list.h"
#include "game/progress/in_app_store.h"

namespace ZOR {

class ZC_IGP_WRAPPER_I {
public:
    virtual ~ZC_IGP_WRAPPER_I() = default;
    // Keeps the key and the catalogue; the second value is not used.
    virtual bool init(const std::string& appKey, void* extra, ZCInAppStore* store);
    virtual void requestProducts() = 0;
    virtual void restorePurchases() = 0;
    virtual void purchase(const std::string& productId) = 0;
    // Called while the game draws its purchase overlay.
    virtual void overlayShown() = 0;
    // Once per frame.
    virtual void update() = 0;

protected:
    ZCInAppStore* store = nullptr;
    std::string appKey;  // never printed
};

// How the stand-in ends a purchase. The delegate has no cancel report, so a
// cancel differs from a failure only in coming at once.
enum class PurchaseOutcome { Success, Fail, Cancel };

// NONOGRAM_PURCHASE: "fail" or "cancel"; unset or anything else is success.
PurchaseOutcome purchaseOutcomeFromText(const char* text);

class ZC_IGP_WRAPPER_TEST : public ZC_IGP_WRAPPER_I {
public:
    static constexpr float kPurchaseDelay = 2.0f;

    // Reads NONOGRAM_PURCHASE once.
    ZC_IGP_WRAPPER_TEST();
    ZC_IGP_WRAPPER_TEST(const ZC_IGP_WRAPPER_TEST&) = delete;
    ZC_IGP_WRAPPER_TEST& operator=(const ZC_IGP_WRAPPER_TEST&) = delete;
    ~ZC_IGP_WRAPPER_TEST() override;

    // Every product becomes valid at the price "TEST", value 0.
    void requestProducts() override;
    void restorePurchases() override {}
    // Starts a purchase of a known product when a delegate hears it and no
    // other purchase is running; anything else does nothing.
    void purchase(const std::string& productId) override;
    void overlayShown() override {}
    void update() override;

    void setOutcome(PurchaseOutcome value) { outcome = value; }
    bool isPurchasing() const { return pending != nullptr; }

private:
    static int completionHook(intptr_t self);
    void complete();

    ZCInAppProduct* pending = nullptr;
    ZC_BOT_LIST bots;
    ZS_HOOK completion;
    PurchaseOutcome outcome = PurchaseOutcome::Success;
};

}  // namespace ZOR
