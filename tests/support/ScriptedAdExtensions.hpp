/*
 * Stands in for advert extensions so that advert code can run without an ad network and be checked
 * by reading back a log of strings. A plain base holds the log and the events to raise, and a
 * template joins that base to one extension interface. Show calls log themselves and then raise
 * the prepared events before returning. Queries hand back flags that no command here changes, so
 * loading or caching an advert does not make it ready until the test sets the flag.
 */
#pragma once
#include <string>
#include <vector>

#include "framework/extensions/platform/AdMobExtension.hpp"
#include "framework/extensions/platform/IAdExtension.hpp"
#include "framework/extensions/platform/MyAdMobExtension.hpp"
#include "framework/extensions/platform/StageAdExtension.hpp"
#include "framework/extensions/platform/VideoAdsExtension.hpp"

namespace test {

// Stand-ins for the advert extensions: each records the calls it gets, in order, and
// answers its queries with what the test set. The test raises the extension's reports
// (report()) when it wants, also from inside a show call (`answerOnShow`).
struct ScriptedAdvertCalls {
    std::vector<std::string> calls;
    // Event names raised in this order by every call that goes through shown(); left empty, a show
    // call is only logged.
    std::vector<std::string> answerOnShow;
};

// The log sits in a non-template base, so its members are found by plain name here, while
// dispatchEventWith comes from the template parameter and has to be qualified with Extension::.
template <class Extension>
struct ScriptedAdvertExtension : Extension, ScriptedAdvertCalls {
    void report(const std::string& event) { Extension::dispatchEventWith(event); }

protected:
    // Logs before raising, so a listener that looks at the log already finds the show call in it.
    // The listeners run inside the loop over answerOnShow, so they must not change that list.
    void shown(const std::string& call) {
        calls.push_back(call);
        for (const auto& event : answerOnShow) report(event);
    }
};

struct ScriptedMyAdMob final : ScriptedAdvertExtension<ambrix::MyAdMobExtension> {
    bool ready = false;
    void initialize(const std::string& appId) override { calls.push_back("initialize " + appId); }
    void setUpBanner(const std::string& id) override { calls.push_back("banner " + id); }
    void setUpInterstitial(const std::string& id) override { calls.push_back("interstitial " + id); }
    void loadInterstitial() override { calls.push_back("load"); }
    bool isInterstitialReady() const override { return ready; }
    void showInterstitial() override { shown("show"); }
    void hideBanner() override { calls.push_back("hide banner"); }
};

struct ScriptedAdMob final : ScriptedAdvertExtension<ambrix::AdMobExtension> {
    bool supported = true;
    bool ready = false;
    bool isSupported() const override { return supported; }
    void setKeys(const std::string& banner, const std::string& interstitial) override {
        calls.push_back("keys " + banner + " " + interstitial);
    }
    void cacheInterstitial() override { calls.push_back("cache"); }
    bool isInterstitialReady() const override { return ready; }
    void showInterstitial() override { shown("show"); }
    void hideBanner() override { calls.push_back("hide banner"); }
};

struct ScriptedVideoAds final : ScriptedAdvertExtension<ambrix::VideoAdsExtension> {
    bool supported = true;
    bool ready = false;
    bool isSupported() const override { return supported; }
    void setGameId(const std::string& id) override { calls.push_back("game " + id); }
    bool canShowVideo() const override { return ready; }
    void showVideo() override { shown("video"); }
    void showRewardedVideo() override { shown("rewarded"); }
};

struct ScriptedIAd final : ScriptedAdvertExtension<ambrix::IAdExtension> {
    bool available = true;
    bool interstitials = true;
    bool isAvailable() const override { return available; }
    bool areInterstitialsAvailable() const override { return interstitials; }
    void createBanner(Alignment alignment) override {
        // Any alignment other than Top is logged as bottom.
        calls.push_back(alignment == Alignment::Top ? "banner top" : "banner bottom");
    }
    void loadInterstitial() override { calls.push_back("load interstitial"); }
    void setBannerVisible(bool visible) override { calls.push_back(visible ? "banner visible" : "banner hidden"); }
    void destroyBanner() override { calls.push_back("destroy banner"); }
    void reportBannerBegin(bool leavesTheApp) {
        // Raised directly because report() passes only an event name, and this event also has to
        // carry whether the banner takes the player out of the application.
        dispatchEventWith(BANNER_ACTION_BEGIN, false, platform::EventData{{WILL_LEAVE_APPLICATION, leavesTheApp}});
    }
};

struct ScriptedStageAds final : ScriptedAdvertExtension<ambrix::StageAdExtension> {
    bool supported = true;
    bool attached = false;
    bool isBannerSupported() const override { return supported; }
    void createBanner(bool top) override {
        calls.push_back(top ? "banner top" : "banner bottom");
        // Creating a banner also attaches it, so a detachBanner() straight after it is enough to
        // take it off again.
        attached = true;
    }
    // Attaching and detaching leave no entry in the log; a test sees them only through the
    // attached flag.
    void attachBanner() override { attached = true; }
    void detachBanner() override { attached = false; }
    // Only logged: it does not go through shown(), so answerOnShow has no effect on it and a test
    // raises the outcome with report().
    void createFullScreen() override { calls.push_back("full screen"); }
};

}  // namespace test
