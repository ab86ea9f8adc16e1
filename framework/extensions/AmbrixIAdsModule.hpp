#pragma once
#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

// The iAd wrapper reached through the hub's `iadsvexto`. Making it does nothing else: the
// music and sound players listen to its "iads_intersitials_begin" and
// "iads_intersitials_finished", which it sends only once an interstitial has been set up.
class AmbrixIAdsModule : public platform::EventDispatcher, public platform::Singleton<AmbrixIAdsModule> {
public:
    explicit AmbrixIAdsModule(Token) {}
};

}  // namespace ambrix
