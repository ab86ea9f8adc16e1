#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "platform/images/Bitmap.hpp"

namespace ambrix {

// The hub's four asynchronous loaders. Each calls `complete` once, on a later turn of the
// main thread, with the content or with nothing (a read failure, text that does not parse,
// bytes that do not decode, an address that may not be fetched). Only http(s) addresses
// are fetched; every other path is read from the install root and may not leave it. An
// image callback that fails is called a second time, with nothing. No callback's error
// leaves the loader.
class AsyncLoaders {
public:
    using BytesCallback = std::function<void(std::optional<std::string> bytes)>;
    using ImageCallback = std::function<void(std::shared_ptr<const platform::Bitmap> image)>;
    using XmlCallback = std::function<void(std::shared_ptr<const pugi::xml_document> xml)>;

    // Whether relative paths name the installation folder (the app runtime) or are used
    // unchanged (a browser). With no page around, both are read from the install root;
    // the log shows the installation-relative form on the app runtime.
    explicit AsyncLoaders(std::function<bool()> appRuntime);

    void asyncLoadBytes(const std::string& path, BytesCallback complete);
    void asyncLoadImage(const std::string& path, ImageCallback complete);
    void asyncLoadAtf(const std::string& path, BytesCallback complete);
    void asynLoadXML(const std::string& path, XmlCallback complete);

private:
    bool appRuntime() const { return !_appRuntime || _appRuntime(); }

    std::function<bool()> _appRuntime;
};

}  // namespace ambrix
