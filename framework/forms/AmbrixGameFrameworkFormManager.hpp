#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/pyrel/DisplayObject.hpp"

namespace ambrix {

// Opens screens by name from the forms document. Made during the core's start-up, before
// any screen exists, so it always hears the bus's events first.
class AmbrixGameFrameworkFormManager : public platform::Singleton<AmbrixGameFrameworkFormManager> {
public:
    explicit AmbrixGameFrameworkFormManager(Token);

    void ini(const std::shared_ptr<pyrel::DisplayObjectContainer>& formLayer,
             std::shared_ptr<const pugi::xml_document> forms);
    // Opens the first form whose `default` is "1".
    void start();
    void go(const std::string& name);

    std::shared_ptr<pyrel::DisplayObjectContainer> formLayer() const { return _formLayer.lock(); }
    // Open popups; never below 0.
    std::uint32_t popupsAmount() const { return _popupsAmount; }

private:
    std::weak_ptr<pyrel::DisplayObjectContainer> _formLayer;
    std::shared_ptr<const pugi::xml_document> _forms;
    platform::Subscription _depositaryReady;
    std::uint32_t _popupsAmount = 0;
};

}  // namespace ambrix
