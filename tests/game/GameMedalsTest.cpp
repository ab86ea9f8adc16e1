/*
 * Checks that GameMedals reports an unlocked medal to the current platform's service and opens
 * that platform's achievements view. Both tables set the device, make one call and compare the
 * recorders of Game Center and Google Play, so a call to the wrong service fails as surely as a
 * missing one.
 */
#include "game/GameMedals.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/GameServicesWorld.hpp"
#include "tests/support/CaseName.hpp"

using game::GameMedals;
using test::Device;
using Calls = std::vector<std::string>;

namespace {

enum class Reported { Nowhere, ToGameCenter, ToGooglePlay };

struct UnlockCase {
    Device device;
    const char* medal;
    // Progress towards the medal, where 100 means earned; a row may exceed it.
    double percent;
    Reported reported;
};

class GameMedalsUnlock : public testing::TestWithParam<UnlockCase> {
protected:
    test::GameServicesWorld services;
};

}  // namespace

// Game Center keeps progress, Google Play only earned medals, the web none; a medal the
// configuration lacks is reported nowhere.
TEST_P(GameMedalsUnlock, ReachesThePlatformsServiceUnderItsConfiguredId) {
    const UnlockCase& c = GetParam();
    test::playOn(c.device);
    GameMedals::instance().unlock(c.medal, c.percent);

    // The result is dereferenced just in rows that expect a report, so the "No Such Medal" rows do
    // not depend on what the lookup returns.
    auto medal = services.rules().getMedalStructureByID(c.medal);
    Calls gameCenter, googlePlay;
    // The cast matters: to_string on the double would produce "40.000000" where the recorder has
    // "40". The Google Play call carries no percentage.
    if (c.reported == Reported::ToGameCenter) gameCenter = {"report " + medal->iOsID() + " " + std::to_string(int(c.percent))};
    if (c.reported == Reported::ToGooglePlay) googlePlay = {"unlock " + medal->androidID()};
    EXPECT_EQ(services.gameCenter->calls, gameCenter);
    EXPECT_EQ(services.googleGames->calls, googlePlay);
}

// The same medal at 40, 100 and 130 on Android fixes the threshold: nothing is sent below 100, and
// anything past it still counts as earned.
INSTANTIATE_TEST_SUITE_P(
    Platforms, GameMedalsUnlock,
    testing::Values(UnlockCase{Device::Ios, GameMedals::CRASH_5000_HOUSES, 40, Reported::ToGameCenter},
                    UnlockCase{Device::Ios, GameMedals::CRASH_FIRST_CAR, 100, Reported::ToGameCenter},
                    UnlockCase{Device::Ios, "No Such Medal", 100, Reported::Nowhere},
                    UnlockCase{Device::Android, GameMedals::CRASH_5000_HOUSES, 40, Reported::Nowhere},
                    UnlockCase{Device::Android, GameMedals::CRASH_5000_HOUSES, 100, Reported::ToGooglePlay},
                    UnlockCase{Device::Android, GameMedals::CRASH_5000_HOUSES, 130, Reported::ToGooglePlay},
                    UnlockCase{Device::Android, "No Such Medal", 100, Reported::Nowhere},
                    UnlockCase{Device::Web, GameMedals::CRASH_FIRST_CAR, 100, Reported::Nowhere}),
    [](const testing::TestParamInfo<UnlockCase>& info) {
        // The percentage is part of the name because three Android rows share one medal and would
        // otherwise have identical names.
        return test::deviceName(info.param.device) + "_" + test::caseName(info.param.medal) + "_" +
               std::to_string(int(info.param.percent));
    });

namespace {

// The expected calls are held directly, as the achievements view takes no configured id that would
// have to be read from the rules.
struct ShowCase {
    Device device;
    Calls gameCenter;
    Calls googlePlay;
};

class GameMedalsShow : public testing::TestWithParam<ShowCase> {
protected:
    test::GameServicesWorld services;
};

}  // namespace

TEST_P(GameMedalsShow, OpensThePlatformsAchievementsView) {
    test::playOn(GetParam().device);
    GameMedals::instance().show();
    EXPECT_EQ(services.gameCenter->calls, GetParam().gameCenter);
    EXPECT_EQ(services.googleGames->calls, GetParam().googlePlay);
}

// The web row expects two empty lists: showing medals there must do nothing instead of falling
// through to a mobile service.
INSTANTIATE_TEST_SUITE_P(Platforms, GameMedalsShow,
                         testing::Values(ShowCase{Device::Ios, {"achievements view"}, {}},
                                         ShowCase{Device::Android, {}, {"achievements window"}},
                                         ShowCase{Device::Web, {}, {}}),
                         [](const testing::TestParamInfo<ShowCase>& info) { return test::deviceName(info.param.device); });
