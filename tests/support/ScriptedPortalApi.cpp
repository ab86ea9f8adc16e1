/*
 * Answers portal API calls from an in-memory package that tests can thin out, and logs start calls
 * and navigations before giving the chosen answer, so a refused call leaves its record too.
 */
#include "tests/support/ScriptedPortalApi.hpp"

namespace test {

using platform::PortalApi;
using platform::PortalApiClass;

ScriptedPortalApi::ScriptedPortalApi() {
    const PortalApiClass package[] = {
        {ORVENZA_API, {}},
        {ORVENZA_API_EVENT, {{API_INITIALISED, EVENT_API_INITIALISED}}},
        {ORVENZA_API_PORTALS, {{VORTALINE, PORTAL_VORTALINE}}},
        {NUMBER_CRYPTO, {}},
        {ORVENZA_API_LINKS, {{TO_GAME, "to_game"}, {TO_GAME_SCORE, "to_game_score"}, {TO_PORTAL_BY_MORE_GAMES, "to_more_games"}}},
    };
    for (const auto& definition : package) _classes[definition.name] = std::make_shared<PortalApiClass>(definition);
}

std::shared_ptr<const PortalApiClass> ScriptedPortalApi::getDefinition(const std::string& className) const {
    auto found = _classes.find(className);
    return found == _classes.end() ? nullptr : found->second;
}

bool ScriptedPortalApi::ini(const platform::PortalIniArguments& arguments) {
    iniCalls.push_back(arguments);
    return !failIni;
}

bool ScriptedPortalApi::navigateTo(const std::string& linkId) {
    navigations.push_back(linkId);
    return !refuseNavigation;
}

// Edits the shared definition in place, so a pointer that getDefinition handed out earlier loses
// the constant too. An unknown class or constant changes nothing.
void ScriptedPortalApi::removeConstant(const std::string& className, const std::string& constant) {
    auto found = _classes.find(className);
    if (found != _classes.end()) found->second->constants.erase(constant);
}

}  // namespace test
