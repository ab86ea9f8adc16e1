/*
 * Plays the web page around the game in both directions. Calls from the game are recorded and
 * answered from a map of scripted functions, and functions the game offers are kept so that a test
 * can call them as the page would.
 */
#include "tests/support/ScriptedPageBridge.hpp"

#include <algorithm>

namespace test {

bool ScriptedPageBridge::call(const std::string& function, int argument) {
    // Recorded before the outcome is decided, so refused calls are listed as well.
    calls.push_back({function, argument});
    return !failCalls;
}

platform::PageAnswer ScriptedPageBridge::ask(const std::string& function, const nlohmann::json& arguments) {
    asked.push_back({function, arguments});
    auto found = functions.find(function);
    if (found == functions.end()) return {};
    auto scripted = found->second;  // the function may script the page again
    return scripted(arguments);
}

bool ScriptedPageBridge::addCallback(const std::string& function, std::function<void()> callback) {
    // Naming ArgumentsCallback selects the other overload, which holds the refusal check and the
    // storage. The page's arguments are dropped.
    return addCallback(function, ArgumentsCallback([callback = std::move(callback)](const nlohmann::json&) {
                           callback();
                       }));
}

bool ScriptedPageBridge::addCallback(const std::string& function, ArgumentsCallback callback) {
    if (refuseCallbacks) return false;
    // Offering the same name again replaces the earlier callback; a refused offer leaves it in
    // place.
    _callbacks[function] = std::move(callback);
    return true;
}

void ScriptedPageBridge::answer(const std::string& function, nlohmann::json value) {
    // The value is copied into each reply, so repeated calls get the same one. answer() and fail()
    // write to the same map, so the later script for a name wins.
    functions[function] = [value = std::move(value)](const nlohmann::json&) { return platform::PageAnswer{false, "", value}; };
}

void ScriptedPageBridge::fail(const std::string& function, const std::string& error) {
    functions[function] = [error](const nlohmann::json&) { return platform::PageAnswer{true, error, nullptr}; };
}

bool ScriptedPageBridge::callFromPage(const std::string& function, const nlohmann::json& arguments) {
    auto found = _callbacks.find(function);
    if (found == _callbacks.end()) return false;
    // Running a copy keeps the callback alive even if it replaces its own entry in the map.
    auto callback = found->second;  // the callback may offer functions again
    callback(arguments);
    return true;
}

std::size_t ScriptedPageBridge::askedCount(const std::string& function) const {
    // Counts by name whatever the arguments, including questions to functions nobody scripted.
    return static_cast<std::size_t>(
        std::count_if(asked.begin(), asked.end(), [&](const Asked& entry) { return entry.function == function; }));
}

}  // namespace test
