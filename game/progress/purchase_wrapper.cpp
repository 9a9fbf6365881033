/*
 * Answers in-app purchases locally. A purchase remembers its product and puts a sleeping bot in
 * the list; the per-frame update runs the list, and when the delay is over the completion hook
 * leads back to the object, which reports the chosen outcome to the store's delegate. Nothing
 * happens until init has supplied the store.
 */
#include "game/progress/purchase_wrapper.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/text/conversions.h"
#include "engine/scene/bots/bot_sleep.h"

namespace ZOR {

bool ZC_IGP_WRAPPER_I::init(const std::string& key, void*, ZCInAppStore* catalogue) {
    appKey = key;
    store = catalogue;
    return true;
}

PurchaseOutcome purchaseOutcomeFromText(const char* text) {
    if (text && std::strcmp(text, "fail") == 0) return PurchaseOutcome::Fail;
    if (text && std::strcmp(text, "cancel") == 0) return PurchaseOutcome::Cancel;
    return PurchaseOutcome::Success;
}

ZC_IGP_WRAPPER_TEST::ZC_IGP_WRAPPER_TEST() : outcome(purchaseOutcomeFromText(std::getenv("NONOGRAM_PURCHASE"))) {
    // The hook carries the object's own address, so the object must stay where it was built.
    completion.userData = reinterpret_cast<intptr_t>(this);
    completion.function = &ZC_IGP_WRAPPER_TEST::completionHook;
}

// Sleeping bots point at completion, which as the later member is destroyed before the list, so
// they are cleared while it still exists.
ZC_IGP_WRAPPER_TEST::~ZC_IGP_WRAPPER_TEST() { bots.clear(); }

void ZC_IGP_WRAPPER_TEST::requestProducts() {
    if (!store) return;
    for (ZCInAppProduct& product : store->products) {
        product.valid = true;
        product.value = 0.0;
        product.valueText = floatToString(0.0f);
        product.price = "TEST";
    }
    if (store->delegate) store->delegate->productsUpdated();
}

void ZC_IGP_WRAPPER_TEST::purchase(const std::string& productId) {
    // A second purchase would take the place of the first, whose completion
    // would then report no product: one at a time.
    if (!store || pending) return;
    ZCInAppProduct* product = store->findByProductId(productId);
    if (!product || !store->delegate) return;
    pending = product;
    store->delegate->purchaseStarted();
    // The delay is fixed here, but the outcome is read again on completion, so setOutcome in
    // between changes the report and not the wait.
    const float delay = outcome == PurchaseOutcome::Cancel ? 0.0f : kPurchaseDelay;
    bots.add(new ZC_BOT_SLEEP(delay, &completion));
}

void ZC_IGP_WRAPPER_TEST::update() { bots.update(); }

int ZC_IGP_WRAPPER_TEST::completionHook(intptr_t self) {
    reinterpret_cast<ZC_IGP_WRAPPER_TEST*>(self)->complete();
    return 0;
}

void ZC_IGP_WRAPPER_TEST::complete() {
    ZC_IGP_DELEGATE* delegate = store ? store->delegate : nullptr;
    if (delegate) {
        if (outcome == PurchaseOutcome::Success) {
            delegate->purchaseSucceeded(pending);
            delegate->purchaseFinished(nullptr, true);
        } else {
            delegate->purchaseFinished(pending, false);
        }
    }
    // Cleared only after the reports, so a purchase requested from inside a delegate call is
    // ignored.
    pending = nullptr;
}

}  // namespace ZOR
