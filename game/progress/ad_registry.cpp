/*
 * Loading turns each child element into a property map, and addProvider resolves its name to an
 * id, builds a wrapper and keeps it only if init agrees. The map owns the kept wrappers until the
 * destructor deletes them.
 */
#include "game/progress/ad_registry.h"

int adProviderId(const std::string& name) {
    // The position in this table is the id, so its order must match AdProviderId: "admob" at index
    // 2 is AD_ADMOB.
    static const char* const kNames[] = {"iad",      "iad_fs", "admob",  "chartboost", "adbuddiz",
                                         "adcolony", "lumorbeck", "flurry", "sponsorpay", "tapjoy"};
    for (int id = 0; id < int(sizeof kNames / sizeof kNames[0]); ++id) {
        if (name == kNames[id]) return id;
    }
    return AD_NONE;
}

ZCAdRegistry& ZCAdRegistry::instance() {
    static ZCAdRegistry registry;
    return registry;
}

ZCAdRegistry::~ZCAdRegistry() {
    for (auto& entry : providers) delete entry.second;
    providers.clear();
}

bool ZCAdRegistry::load(pugi::xml_node adElement) {
    for (pugi::xml_node node = adElement.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element) continue;
        ZCPropertyMap settings;
        settings.loadXml(node);
        addProvider(settings);
    }
    return true;
}

ZIAdWrapper* ZCAdRegistry::newAdWrapper(int id) {
    // AD_NONE is 11 and falls outside the range, so an unknown name gets no wrapper.
    if (id < AD_IAD || id > AD_TAPJOY) return nullptr;
    return new ZCAdWrapperTest(this);
}

void ZCAdRegistry::addProvider(const ZCPropertyMap& settings) {
    const int id = adProviderId(settings.getText("name"));
    if (providers.count(id)) return;
    ZIAdWrapper* wrapper = newAdWrapper(id);
    if (!wrapper) return;
    // A refused wrapper is deleted here and its id stays free for a later element.
    if (wrapper->init(settings)) providers[id] = wrapper;
    else delete wrapper;
}

ZIAdWrapper* ZCAdRegistry::find(int id) const {
    auto it = providers.find(id);
    return it == providers.end() ? nullptr : it->second;
}
