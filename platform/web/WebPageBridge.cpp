/*
 * Carries calls both ways between the game and the hosting page, with arguments and answers
 * crossing as JSON text. An outgoing call goes through ask, which checks the name, has the page's
 * script run the function inside a try, and unpacks the reply. For incoming calls, addCallback
 * gives a name an id and has the page install a global function under it. That function sends the
 * id and its arguments to hulvenor_page_called, which finds the bridge in the extension registry,
 * and pageCalled posts a task that looks the id up in the map addCallback fills.
 */
#include "platform/web/WebPageBridge.hpp"

#include <emscripten.h>

#include <cstdlib>

#include "platform/loop/Runtime.hpp"
#include "platform/core/JsonText.hpp"
#include "platform/web/WebText.hpp"

// Calls the page's function with the JSON list of arguments; hands back the JSON text
// {"value": ...} or {"error": "..."}.
EM_JS(char*, hulvenor_page_ask, (const char* functionName, const char* argumentList), {
    const name = UTF8ToString(functionName);
    let answer;
    try {
        const target = globalThis[name];
        const value = typeof target === "function" ? target.apply(globalThis, JSON.parse(UTF8ToString(argumentList))) : null;
        // JSON.stringify leaves out a field that is undefined, so without the null a function
        // returning nothing would give {} and ask would find no "value".
        answer = JSON.stringify({value: value === undefined ? null : value});
    } catch (error) {
        answer = JSON.stringify({error: String(error && error.message || error)});
    }
    return allocateUTF8(answer);
});

// Offers the page a global function `name` that hands its arguments to the game.
EM_JS(int, hulvenor_page_offer, (const char* functionName, int id), {
    const name = UTF8ToString(functionName);
    const host = globalThis.hulvenorHost;
    if (!host || !host.acceptsCalls) return 0;
    globalThis[name] = function() {
        // Asked on each call, while the offer only checks that acceptsCalls exists, so the host's
        // answer may change after the function is installed.
        if (!host.acceptsCalls()) throw new Error("this page may not call the game");
        const args = JSON.stringify(Array.prototype.slice.call(arguments));
        Module.ccall("hulvenor_page_called", null, ["number", "string"], [id, args]);
    };
    return 1;
});

EM_JS(void, hulvenor_page_allow, (const char* domain), {
    const host = globalThis.hulvenorHost;
    if (host && host.allowDomain) host.allowDomain(UTF8ToString(domain));
});

extern "C" EMSCRIPTEN_KEEPALIVE void hulvenor_page_called(int id, const char* arguments) {
    auto bridge = platform::Extensions::instance().find<platform::WebPageBridge>(platform::PageBridge::NAME);
    if (bridge) bridge->pageCalled(id, arguments != nullptr ? arguments : "[]");
}

namespace platform {

bool WebPageBridge::call(const std::string& function, int argument) {
    // The number travels as a one-element list, 5 as [5]. The result is true even when the page
    // has no such function.
    return !ask(function, nlohmann::json::array({argument})).failed;
}

PageAnswer WebPageBridge::ask(const std::string& function, const nlohmann::json& arguments) {
    PageAnswer answer;
    if (!isScriptName(function)) {
        answer.failed = true;
        answer.error = "not a function name: " + function;
        return answer;
    }
    const std::string reply = takeText(hulvenor_page_ask(function.c_str(), jsonText(arguments).c_str()));
    auto parsed = nlohmann::json::parse(reply, nullptr, false);
    if (parsed.is_discarded() || parsed.contains("error")) {
        answer.failed = true;
        answer.error = parsed.is_discarded() ? "the page's answer is not JSON" : parsed["error"].get<std::string>();
        return answer;
    }
    answer.value = parsed["value"];
    return answer;
}

bool WebPageBridge::addCallback(const std::string& function, std::function<void()> callback) {
    return addCallback(function, [callback = std::move(callback)](const nlohmann::json&) {
        if (callback) callback();
    });
}

bool WebPageBridge::addCallback(const std::string& function, ArgumentsCallback callback) {
    if (!isScriptName(function)) return false;
    // A name offered again keeps its id, so the page's function reaches the newest callback.
    auto [named, added] = _ids.try_emplace(function, static_cast<int>(_ids.size()) + 1);
    if (hulvenor_page_offer(function.c_str(), named->second) == 0) {
        // Only the entry just added is removed, so ids stay unique: with two names held, a refused
        // third frees id 3 for the next. A name offered earlier keeps its id and callback.
        if (added) _ids.erase(named);
        return false;
    }
    _callbacks[named->second] = std::move(callback);
    return true;
}

void WebPageBridge::allowDomain(const std::string& domain) { hulvenor_page_allow(domain.c_str()); }

void WebPageBridge::pageCalled(int id, const std::string& arguments) {
    auto parsed = nlohmann::json::parse(arguments, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) parsed = nlohmann::json::array();
    // The task may run after the bridge is gone; this pointer has then expired and the task
    // returns before it touches a member.
    std::weak_ptr<bool> alive = _alive;
    Runtime::instance().tasks().post([this, alive, id, parsed = std::move(parsed)] {
        if (alive.expired()) return;
        auto found = _callbacks.find(id);
        if (found != _callbacks.end() && found->second) found->second(parsed);
    });
}

}  // namespace platform
