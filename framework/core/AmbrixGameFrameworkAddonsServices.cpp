/*
 * Implements the part of the hub through which callers reach the service modules. The accessors
 * hold no state of their own: each call asks the module's class for its instance and returns a
 * reference, so the hub neither owns nor caches a module here. Two further methods pass a call on
 * to the more-games module, which has no accessor among these.
 */
#include "framework/core/AmbrixGameFrameworkAddons.hpp"

#include "framework/extensions/AmbrixAdMobModule.hpp"
#include "framework/extensions/AmbrixBillingModule.hpp"
#include "framework/extensions/AmbrixFaceBookMobile.hpp"
#include "framework/extensions/AmbrixFaceBookWeb.hpp"
#include "framework/extensions/AmbrixGCMModule.hpp"
#include "framework/extensions/AmbrixGameCenterModule.hpp"
#include "framework/extensions/AmbrixGoogleGameServiceModule.hpp"
#include "framework/extensions/AmbrixIAdsModule.hpp"
#include "framework/extensions/AmbrixInterstitialModule.hpp"
#include "framework/extensions/AmbrixMoreGamesModule.hpp"
#include "framework/extensions/AmbrixMyAdMobModule.hpp"
#include "framework/extensions/AmbrixNotificationModule.hpp"
#include "framework/extensions/AmbrixRateBoxModule.hpp"
#include "framework/extensions/AmbrixSocialModule.hpp"
#include "framework/extensions/AmbrixUnity3dAdsModule.hpp"
#include "framework/extensions/AmbrixVibrationModule.hpp"

// The hub's accessors of the service modules, each the module's registered singleton; the
// social connection is the app runtime's or the web page's, by the edition that runs.
namespace ambrix {

// The edition is tested on every call, and only the chosen class is asked for its instance. Both
// are returned as the common interface, so callers need not know which one they hold. The
// conversion to that base needs the full class definitions, hence the two includes above.
IAmbrixFaceBookInterface& AmbrixGameFrameworkAddons::facebook() {
    if (isNuvo()) return AmbrixFaceBookMobile::instance();
    return AmbrixFaceBookWeb::instance();
}
AmbrixBillingModule& AmbrixGameFrameworkAddons::billing() { return AmbrixBillingModule::instance(); }
AmbrixInterstitialModule& AmbrixGameFrameworkAddons::interstitial() { return AmbrixInterstitialModule::instance(); }
AmbrixUnity3dAdsModule& AmbrixGameFrameworkAddons::unity3dads() { return AmbrixUnity3dAdsModule::instance(); }
// A different class and instance from the one admob() returns; settings made on one are not made
// on the other by this code.
AmbrixMyAdMobModule& AmbrixGameFrameworkAddons::myadmob() { return AmbrixMyAdMobModule::instance(); }
AmbrixAdMobModule& AmbrixGameFrameworkAddons::admob() { return AmbrixAdMobModule::instance(); }
AmbrixIAdsModule& AmbrixGameFrameworkAddons::iadsvexto() { return AmbrixIAdsModule::instance(); }
AmbrixGameCenterModule& AmbrixGameFrameworkAddons::gamecenter() { return AmbrixGameCenterModule::instance(); }
AmbrixGoogleGameServiceModule& AmbrixGameFrameworkAddons::google_game_service() {
    return AmbrixGoogleGameServiceModule::instance();
}
AmbrixGCMModule& AmbrixGameFrameworkAddons::gcm() { return AmbrixGCMModule::instance(); }
AmbrixSocialModule& AmbrixGameFrameworkAddons::social() { return AmbrixSocialModule::instance(); }
AmbrixVibrationModule& AmbrixGameFrameworkAddons::vibration() { return AmbrixVibrationModule::instance(); }
AmbrixRateBoxModule& AmbrixGameFrameworkAddons::ratebox() { return AmbrixRateBoxModule::instance(); }
AmbrixNotificationModule& AmbrixGameFrameworkAddons::notifications() { return AmbrixNotificationModule::instance(); }

// Reaches the more-games module alone; despite its general name it updates none of the modules
// returned above.
void AmbrixGameFrameworkAddons::update() { AmbrixMoreGamesModule::instance().update(); }
void AmbrixGameFrameworkAddons::natificate() { AmbrixMoreGamesModule::instance().natificate(); }

}  // namespace ambrix
