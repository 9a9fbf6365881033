/*
 * Leads from two controls to advertising providers, which are looked up by id in the side host's
 * registry. Ids reported through addPending collect in a list and are used from its end, one for
 * each pending event. A GUI event closes the window, whether or not a provider was found.
 */
#include "game/app/screens/offerwall_window.h"

#include "engine/scene/gui/gui_container.h"
#include "game/app/screens/side_host.h"
#include "game/progress/ad_registry.h"

namespace {

ZIAdWrapper* provider(int id)
{
    gcSideHost* host = sideHost();
    ZCAdRegistry* registry = host ? host->adRegistry() : nullptr;
    return registry ? registry->find(id) : nullptr;
}

}  // namespace

void gcWindow_Offerwall::onShowBegin()
{
    if (ZOR::ZC_GUI_OBJECT* button = findControl(PENDING))
        button->setEnabled(!pending.empty());
}

void gcWindow_Offerwall::onGuiEvent(int id)
{
    if (id == OFFERWALL) {
        if (ZIAdWrapper* wall = provider(kOfferwallProvider))
            wall->showOfferwall();
    } else if (id == PENDING && !pending.empty()) {
        const int newest = pending.back();
        // Taken off before the lookup, so an id without a provider is dropped and not tried again.
        pending.pop_back();
        if (ZIAdWrapper* ad = provider(newest))
            ad->showQueuedAd("");
    }
    closeSelf();
}

void gcWindow_Offerwall::addPending(int id)
{
    pending.push_back(id);
    if (ZOR::ZC_GUI_OBJECT* button = findControl(PENDING))
        button->setEnabled(true);
}
