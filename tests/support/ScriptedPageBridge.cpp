#include "tests/support/ScriptedPageBridge.hpp"

namespace test {

bool ScriptedPageBridge::call(const std::string& function, int argument) {
    calls.push_back({function, argument});
    return !failCalls;
}

bool ScriptedPageBridge::addCallback(const std::string& function, std::function<void()> callback) {
    if (refuseCallbacks) return false;
    _callbacks[function] = std::move(callback);
    return true;
}

bool ScriptedPageBridge::callFromPage(const std::string& function) {
    auto found = _callbacks.find(function);
    if (found == _callbacks.end()) return false;
    auto callback = found->second;  // the callback may offer functions again
    callback();
    return true;
}

}  // namespace test
