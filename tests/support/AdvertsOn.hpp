#pragma once
#include <memory>
#include <string>

#include "tests/support/ScriptedAdExtensions.hpp"

namespace test {

// An Android phone running the installed app, whose promotion settings (scripted HTTP)
// switch adverts on for `appName` at `version`, with scripted AdMob and video extensions
// registered. Made before the hub starts; the settings arrive when its start-up loads them.
struct AdvertsOn {
    AdvertsOn(const std::string& appName, const std::string& version);

    // Interstitials shown through AdMob so far.
    int shown() const;

    std::shared_ptr<ScriptedMyAdMob> admob;
    std::shared_ptr<ScriptedVideoAds> video;
};

}  // namespace test
