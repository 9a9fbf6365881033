#pragma once
// The advertising providers the game is written against. No provider is
// reachable here: the one wrapper refuses to start, so the registry stays
// empty and every advertising call of the game finds nothing to call.
#include <map>
#include <string>

#include <pugixml.hpp>

#include "engine/core/property_map.h"

enum AdProviderId : int {
    AD_IAD = 0,
    AD_IAD_FULLSCREEN = 1,
    AD_ADMOB = 2,
    AD_CHARTBOOST = 3,
    AD_ADBUDDIZ = 4,
    AD_ADCOLONY = 5,
    AD_LUMORBECK = 6,
    AD_FLURRY = 7,
    AD_SPONSORPAY = 8,
    AD_TAPJOY = 9,
    AD_NONE = 11,
};

// Exact, case-sensitive; AD_NONE for a name not in the table.
int adProviderId(const std::string& name);

class ZCAdRegistry;

// What the providers report back; the game object implements it.
class ZIAdDelegate {
public:
    virtual ~ZIAdDelegate() = default;
    virtual void adReward(int /*amount*/, int /*provider*/) {}
    virtual void fullscreenAdOpened(int /*provider*/) {}
    virtual void adOpened(int /*provider*/) {}
    virtual void adClosed(int /*provider*/) {}
    virtual void adEvent(int /*provider*/, int /*kind*/, int /*value*/) {}
    virtual void adNotice(int /*provider*/, int /*kind*/, int /*value*/) {}
    virtual void offerwallChanged(int /*provider*/, int /*value*/) {}
    virtual void adStatus(int /*provider*/, int /*value*/) {}
};

// One provider. Kinds: 0 banner, 2 full screen; a placement names the moment.
class ZIAdWrapper {
public:
    virtual ~ZIAdWrapper() = default;
    // True when the provider is usable with these settings.
    virtual bool init(const ZCPropertyMap& settings) = 0;
    virtual void showOfferwall() = 0;
    virtual void cacheAd(int kind, const std::string& placement) = 0;
    virtual void showAd(int kind, const std::string& placement) = 0;
    virtual void hideAd(int kind, const std::string& placement) = 0;
    virtual void adClosed() = 0;
    virtual void cacheQueuedAd(const std::string& placement) = 0;
    virtual void showQueuedAd(const std::string& placement) = 0;
};

class ZCAdWrapperTest : public ZIAdWrapper {
public:
    explicit ZCAdWrapperTest(ZCAdRegistry* owner) : registry(owner) {}

    bool init(const ZCPropertyMap&) override { return false; }
    void showOfferwall() override {}
    void cacheAd(int, const std::string&) override {}
    void showAd(int, const std::string&) override {}
    void hideAd(int, const std::string&) override {}
    void adClosed() override {}
    void cacheQueuedAd(const std::string&) override {}
    void showQueuedAd(const std::string&) override {}

    ZCAdRegistry* registry;
    int state = 0;
};

class ZCAdRegistry {
public:
    static ZCAdRegistry& instance();

    ZCAdRegistry() = default;
    ZCAdRegistry(const ZCAdRegistry&) = delete;
    ZCAdRegistry& operator=(const ZCAdRegistry&) = delete;
    ~ZCAdRegistry();

    // One provider per element below the "ad" element.
    bool load(pugi::xml_node adElement);
    // Registers a wrapper for the provider named by "name" when none is
    // registered under its id and the wrapper agrees to start.
    void addProvider(const ZCPropertyMap& settings);
    ZIAdWrapper* find(int id) const;

    std::map<int, ZIAdWrapper*> providers;
    ZIAdDelegate* delegate = nullptr;

private:
    ZIAdWrapper* newAdWrapper(int id);
};
