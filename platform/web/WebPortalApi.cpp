/*
 * Reaches the portal's script API through the page's globals. getDefinition copies a global
 * object's constants into a PortalApiClass, while ini and navigateTo call the API object and turn
 * a missing method or a thrown error into false. Events come back through the listeners that ini
 * registers: they call hulvenor_portal_event, which finds the registered WebPortalApi, and
 * portalEvent posts a task that dispatches the type.
 */
#include "platform/web/WebPortalApi.hpp"

#include <emscripten.h>

#include <nlohmann/json.hpp>

#include "platform/loop/Runtime.hpp"
#include "platform/web/WebText.hpp"

// The JSON text of a global object's constants, or an empty text when there is no such object.
EM_JS(char*, hulvenor_portal_class, (const char* name), {
    const found = globalThis[UTF8ToString(name)];
    if (found === null || (typeof found !== "object" && typeof found !== "function")) return 0;
    const constants = {};
    for (const key of Object.keys(found)) {
        const value = found[key];
        // Numbers become text here, 3 as "3", so getDefinition can read each constant as a string
        // without meeting another type.
        if (typeof value === "string" || typeof value === "number") constants[key] = String(value);
    }
    return allocateUTF8(JSON.stringify(constants));
});

EM_JS(int, hulvenor_portal_ini, (const char* api, const char* events, const char* portal, const char* gameId, int first,
                                 int second, int third), {
    try {
        const target = globalThis[UTF8ToString(api)];
        const eventClass = globalThis[UTF8ToString(events)];
        if (!target || typeof target.ini !== "function" || typeof target.addEventListener !== "function") return 0;
        // Without an event class the loop has nothing to subscribe to, and ini still goes ahead.
        for (const key of Object.keys(eventClass || {})) {
            const type = eventClass[key];
            if (typeof type !== "string") continue;
            target.addEventListener(type, function() { Module.ccall("hulvenor_portal_event", null, ["string"], [type]); });
        }
        // The listeners are in place by now, so an event sent during ini is not lost. The flags
        // arrive as integers, and !! makes them true or false.
        target.ini(Module.canvas, UTF8ToString(portal), undefined, UTF8ToString(gameId), !!first, !!second, !!third);
        return 1;
    } catch (error) {
        console.error("portal API: " + error);
        return 0;
    }
});

EM_JS(int, hulvenor_portal_navigate, (const char* api, const char* link), {
    try {
        const target = globalThis[UTF8ToString(api)];
        if (!target || typeof target.navigateTo !== "function") return 0;
        target.navigateTo(UTF8ToString(link));
        return 1;
    } catch (error) {
        console.error("portal API: " + error);
        return 0;
    }
});

extern "C" EMSCRIPTEN_KEEPALIVE void hulvenor_portal_event(const char* type) {
    auto api = platform::Extensions::instance().find<platform::WebPortalApi>(platform::PortalApi::NAME);
    if (api && type != nullptr) api->portalEvent(type);
}

namespace platform {

std::shared_ptr<const PortalApiClass> WebPortalApi::getDefinition(const std::string& className) const {
    if (!isScriptName(className)) return nullptr;
    const std::string text = takeText(hulvenor_portal_class(className.c_str()));
    auto constants = nlohmann::json::parse(text, nullptr, false);
    // A missing object arrives as an empty text and gives a null pointer, while an object without
    // constants arrives as {} and gives a class with an empty map.
    if (text.empty() || constants.is_discarded() || !constants.is_object()) return nullptr;
    auto found = std::make_shared<PortalApiClass>();
    found->name = className;
    for (const auto& [key, value] : constants.items()) found->constants[key] = value.get<std::string>();
    return found;
}

bool WebPortalApi::ini(const PortalIniArguments& arguments) {
    return hulvenor_portal_ini(ORVENZA_API, ORVENZA_API_EVENT, arguments.portal.c_str(), arguments.gameId.c_str(),
                               arguments.flags[0], arguments.flags[1], arguments.flags[2]) != 0;
}

bool WebPortalApi::navigateTo(const std::string& linkId) { return hulvenor_portal_navigate(ORVENZA_API, linkId.c_str()) != 0; }

void WebPortalApi::portalEvent(const std::string& type) {
    // The task holds its own copy of type, since the reference need not outlive this call, and
    // does nothing once this object is gone.
    std::weak_ptr<bool> alive = _alive;
    Runtime::instance().tasks().post([this, alive, type] {
        if (!alive.expired()) dispatchEventWith(type);
    });
}

}  // namespace platform
