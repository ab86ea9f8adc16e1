/*
 * Sets up the process-wide runtime, extension registry and scripted HTTP client in the
 * constructor, and nothing here undoes that when the object goes. The two scripted extensions are
 * shared between the registry and the public members, so a test can script them and read their
 * recorded calls, as `shown` does.
 */
#include "tests/support/AdvertsOn.hpp"

#include <algorithm>

#include "framework/extensions/AmbrixInterstitialModule.hpp"
#include "platform/extensions/Extensions.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/support/ScriptedHttpClient.hpp"

namespace test {

AdvertsOn::AdvertsOn(const std::string& appName, const std::string& version)
    : admob(std::make_shared<ScriptedMyAdMob>()), video(std::make_shared<ScriptedVideoAds>()) {
    platform::Identity identity = platform::Runtime::instance().identity();
    identity.playerType = "Desktop";
    identity.versionText = "AND 1,0";
    identity.osName = "Linux 3.4.0-perf";
    platform::Runtime::instance().setIdentity(identity);
    platform::Extensions::instance().add(ScriptedMyAdMob::NAME, admob);
    platform::Extensions::instance().add(ScriptedVideoAds::NAME, video);
    // Set before the hub exists, so the scripted AdMob is ready from the first time it is asked.
    admob->ready = true;
    const std::string android =
        "<android><iAds>yes</iAds><keyBanner>b</keyBanner><keyFullScreen>f</keyFullScreen><gameID>g</gameID>"
        "<appID>a</appID></android>";
    // The same settings go under both `full` and `lite`, so they hold whichever of the two is
    // read.
    installScriptedHttp().answer(ambrix::AmbrixInterstitialModule::promoUrl(appName),
                                 "<promo><item><version>" + version + "</version><full>" + android + "</full><lite>" +
                                     android + "</lite></item></promo>");
}

int AdvertsOn::shown() const { return static_cast<int>(std::count(admob->calls.begin(), admob->calls.end(), "show")); }

}  // namespace test
