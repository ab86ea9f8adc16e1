#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/extensions/PageBridge.hpp"

namespace platform {

// The page bridge of the browser build: calls the hosting page's global functions by name
// and offers the page functions of the game's under the names asked for. A function name
// must be a plain identifier. A missing page function answers nothing rather than
// failing; one that throws fails the call. The page's calls into the game are accepted
// only while the page comes from the build's own origin or an allowed domain, and reach
// the game on a later turn of the task queue, never inside the page's call.
class WebPageBridge final : public PageBridge {
public:
    bool available() const override { return true; }
    [[nodiscard]] bool call(const std::string& function, int argument) override;
    PageAnswer ask(const std::string& function, const nlohmann::json& arguments) override;
    [[nodiscard]] bool addCallback(const std::string& function, std::function<void()> callback) override;
    [[nodiscard]] bool addCallback(const std::string& function, ArgumentsCallback callback) override;
    void allowDomain(const std::string& domain) override;

    // The page called the game's function `id` with these arguments (a JSON list as text).
    void pageCalled(int id, const std::string& arguments);

private:
    std::map<std::string, int> _ids;
    std::map<int, ArgumentsCallback> _callbacks;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace platform
