/*
 * Chooses a service's address anew at each call: the environment's value first, then the built-in
 * one if the flag permits, otherwise nothing. Variable names and built-in addresses come from one
 * switch, so a new service needs its case there.
 */
#include "framework/extensions/ServiceAddresses.hpp"

#include <cstdlib>

namespace ambrix {

namespace {

struct Entry {
    const char* environment;
    const char* builtIn;
};

// Placeholders of ours; a release build replaces them here.
Entry entryOf(ServiceAddresses::Service service) {
    switch (service) {
        case ServiceAddresses::Service::MoreGames:
            return {"HULVENOR_MORE_GAMES_URL", "https://assets.vortaline.example/api/xml/mobile/games.xml?{time}"};
        case ServiceAddresses::Service::Promo:
            return {"HULVENOR_PROMO_URL", "https://ads.vortaline.example/ads/mobile/{app}/promo.xml?v2"};
        case ServiceAddresses::Service::GameServer:
            return {"HULVENOR_GAME_SERVER_URL", "https://play.vortaline.example"};
    }
    // Reached only by a value outside the enumerators; empty texts keep both pointers non-null for
    // the callers.
    return {"", ""};
}

}  // namespace

const char* ServiceAddresses::environmentName(Service service) { return entryOf(service).environment; }

const char* ServiceAddresses::builtIn(Service service) { return entryOf(service).builtIn; }

std::optional<std::string> ServiceAddresses::address(Service service) const {
    const char* given = std::getenv(environmentName(service));
    // A variable set to empty text counts as not given.
    if (given != nullptr && *given != '\0') return std::string(given);
    if (_builtInAllowed) return std::string(builtIn(service));
    return std::nullopt;
}

}  // namespace ambrix
