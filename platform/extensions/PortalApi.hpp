#pragma once
#include <any>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "platform/extensions/Extensions.hpp"

namespace native {
class NativeStage;
}

namespace platform {

// One class of the portal API's package, found by name: its named constants (portal ids,
// event names, link ids). A constant the class lacks reads as nothing.
struct PortalApiClass {
    std::string name;
    std::map<std::string, std::string> constants;

    std::optional<std::string> constant(const std::string& key) const {
        auto found = constants.find(key);
        if (found == constants.end()) return std::nullopt;
        return found->second;
    }
};

// The arguments of the API's start call, in the API's own order.
struct PortalIniArguments {
    native::NativeStage* stage = nullptr;
    std::string portal;
    std::any extra;               // left empty by this game
    std::string gameId;
    std::array<bool, 3> flags{};  // the API's three switches, in its order
};

// The game portal's run-time API (web portal edition only). It is also the dispatcher of
// its own events (API_INITIALISED once it is ready). Failures return false or nothing.
class PortalApi : public Extension, public EventDispatcher {
public:
    static constexpr const char* NAME = "portal_api";

    // Class names of the API's package.
    static constexpr const char* ORVENZA_API = "OrvenzaApi";
    static constexpr const char* ORVENZA_API_EVENT = "OrvenzaApiEvent";
    static constexpr const char* ORVENZA_API_PORTALS = "OrvenzaApiPortals";
    static constexpr const char* NUMBER_CRYPTO = "NumberCrypto";
    static constexpr const char* ORVENZA_API_LINKS = "OrvenzaApiLinks";

    // Constant names: of OrvenzaApiEvent, of OrvenzaApiPortals, and of OrvenzaApiLinks.
    static constexpr const char* API_INITIALISED = "API_INITIALISED";
    static constexpr const char* VORTALINE = "VORTALINE";
    static constexpr const char* TO_GAME = "TO_GAME";
    static constexpr const char* TO_GAME_SCORE = "TO_GAME_SCORE";
    static constexpr const char* TO_PORTAL_BY_MORE_GAMES = "TO_PORTAL_BY_MORE_GAMES";

    // A class of the package by name; nothing when the package lacks it.
    virtual std::shared_ptr<const PortalApiClass> getDefinition(const std::string& className) const = 0;
    // Starts the API; it announces readiness later with its API_INITIALISED event.
    [[nodiscard]] virtual bool ini(const PortalIniArguments& arguments) = 0;
    // Opens the portal page of a link id (a constant of OrvenzaApiLinks).
    [[nodiscard]] virtual bool navigateTo(const std::string& linkId) = 0;
};

}  // namespace platform
