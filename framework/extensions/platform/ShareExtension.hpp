#pragma once
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "platform/extensions/Extensions.hpp"

namespace native {
class BitmapData;
}

namespace ambrix {

// One system share sheet for one service. Reports STATUS (done, failed or cancelled)
// without data.
class ShareView : public platform::EventDispatcher {
public:
    static constexpr const char* STATUS = "shareStatus";

    virtual void clear() = 0;
    virtual void addLink(const std::string& url) = 0;
    virtual void addImage(std::shared_ptr<const native::BitmapData> image) = 0;
    // Whether the service took the message.
    virtual bool setMessage(const std::string& message) = 0;
    virtual void launch() = 0;
};

// The system share sheets as AmbrixSocialModule uses them.
class ShareExtension : public platform::Extension {
public:
    static constexpr const char* NAME = "extension.share";

    enum class Service { Facebook, Twitter, SinaWeibo };

    virtual bool isSupported() const = 0;
    virtual std::shared_ptr<ShareView> createView(Service service) = 0;
};

}  // namespace ambrix
