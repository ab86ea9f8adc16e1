#pragma once
#include <optional>
#include <string>

#include "platform/core/Singletons.hpp"

namespace ambrix {

// The one place that knows where the maker's outside services live. Each built-in address
// can be replaced by its environment variable. A run that must stay off the network
// (headless runs) turns the built-in addresses off: a service then has an address only
// when one was given, and a service without one is never contacted.
class ServiceAddresses : public platform::Singleton<ServiceAddresses> {
public:
    enum class Service { MoreGames, Promo, GameServer };

    explicit ServiceAddresses(Token) {}

    // The environment variable that replaces the service's address.
    static const char* environmentName(Service service);
    // The address the release build talks to. A "{time}" (more-games list) or "{app}"
    // (promotion settings) in an address, given or built-in, is filled in where it is used.
    static const char* builtIn(Service service);

    void setBuiltInAllowed(bool allowed) { _builtInAllowed = allowed; }
    // The given address, else the built-in one while those are allowed; nothing otherwise.
    std::optional<std::string> address(Service service) const;

private:
    bool _builtInAllowed = true;
};

}  // namespace ambrix
