#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "platform/images/Bitmap.hpp"
#include "platform/render/GpuImage.hpp"

namespace ambrix {

// The hub's four asynchronous loaders. Each calls `complete` once, on a later turn of the
// main thread, with the content or with nothing (a read failure, text that does not parse,
// bytes that do not decode, an address that may not be fetched). Only http(s) addresses
// are fetched; every other path is read from the install root and may not leave it. An
// image callback that fails is called a second time, with nothing. No callback's error
// leaves the loader.
//
// A picture of the install root is read at once and decoded on the runtime's worker
// threads; the later turn waits for it where it would have decoded it, so only the time
// it takes changes. A caller that knows its addresses early prepares them ahead.
class AsyncLoaders {
public:
    using BytesCallback = std::function<void(std::optional<std::string> bytes)>;
    // The receiver owns the pixels and may take them.
    using ImageCallback = std::function<void(std::shared_ptr<platform::Bitmap> image)>;
    // A picture being read and decoded ahead of its load; holds its pixels until then.
    struct PreparedImage;
    using XmlCallback = std::function<void(std::shared_ptr<const pugi::xml_document> xml)>;

    // Whether relative paths name the installation folder (the app runtime) or are used
    // unchanged (a browser). With no page around, both are read from the install root;
    // the log shows the installation-relative form on the app runtime.
    explicit AsyncLoaders(std::function<bool()> appRuntime);

    void asyncLoadBytes(const std::string& path, BytesCallback complete);
    // Starts reading and decoding the picture now, for a later asyncLoadImage of the same
    // path; nothing for an address that is not a file of the install root.
    std::shared_ptr<PreparedImage> prepareImage(const std::string& path);
    // `prepared`, when given, is the picture prepared for this path.
    void asyncLoadImage(const std::string& path, ImageCallback complete, std::shared_ptr<PreparedImage> prepared = nullptr);
    // Reads and decodes the picture again, for an image that let go of its pixels; nothing
    // for an address that is not a file of the install root.
    platform::GpuImage::Reload reloadOf(const std::string& path) const;
    void asyncLoadAtf(const std::string& path, BytesCallback complete);
    void asynLoadXML(const std::string& path, XmlCallback complete);

private:
    bool appRuntime() const { return !_appRuntime || _appRuntime(); }

    std::function<bool()> _appRuntime;
};

}  // namespace ambrix
