#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/extensions/PortalApi.hpp"

namespace test {

// A portal API whose package holds all five classes with their constants until a test
// takes one away. It records its start calls and the pages opened, and announces
// readiness only when the test says so.
class ScriptedPortalApi final : public platform::PortalApi {
public:
    // The values this stand-in gives its constants.
    static constexpr const char* PORTAL_VORTALINE = "vortaline";
    static constexpr const char* EVENT_API_INITIALISED = "apiInitialised";

    ScriptedPortalApi();

    std::shared_ptr<const platform::PortalApiClass> getDefinition(const std::string& className) const override;
    bool ini(const platform::PortalIniArguments& arguments) override;
    bool navigateTo(const std::string& linkId) override;

    void removeClass(const std::string& className) { _classes.erase(className); }
    void removeConstant(const std::string& className, const std::string& constant);
    void announceReady() { dispatchEventWith(EVENT_API_INITIALISED); }

    bool failIni = false;
    bool refuseNavigation = false;  // navigateTo answers false
    std::vector<platform::PortalIniArguments> iniCalls;
    std::vector<std::string> navigations;

private:
    std::map<std::string, std::shared_ptr<platform::PortalApiClass>> _classes;
};

}  // namespace test
