#include "framework/core/AsyncLoaders.hpp"

#include <exception>
#include <filesystem>
#include <future>

#include "framework/core/AmbrixTraceModule.hpp"
#include "platform/files/InstallPaths.hpp"
#include "platform/images/ImageDecoder.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {

namespace {

platform::Runtime& runtime() { return platform::Runtime::instance(); }

template <class... Args>
void logSystem(const Args&... args) {
    AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, args...);
}

// Where a loader reads from: a web address, a file of the install root, or nowhere.
struct Address {
    enum class Kind { Web, Install, Refused };
    Kind kind = Kind::Refused;
    std::string text;                // as the log shows it
    std::filesystem::path relative;  // Install only
};

Address installAddress(const std::string& path, bool appRuntime) {
    auto confined = platform::confineToInstallRoot(path);
    if (!confined) return Address{Address::Kind::Refused, path, {}};
    return Address{Address::Kind::Install, appRuntime ? confined->generic_string() : path, *confined};
}

Address resolve(const std::string& path, bool appRuntime) {
    if (platform::isRemoteAddress(path))
        return Address{platform::isWebAddress(path) ? Address::Kind::Web : Address::Kind::Refused, path, {}};
    return installAddress(path, appRuntime);
}

// Reads a web or install address; `done` runs on a later turn.
void read(const Address& address, std::function<void(std::optional<std::string>)> done) {
    if (address.kind == Address::Kind::Web) {
        runtime().http().get(address.text, std::move(done));
        return;
    }
    runtime().tasks().post(
        [relative = address.relative, done = std::move(done)] { done(runtime().files().read(relative)); });
}

// An address that may not be read: one log line and, on a later turn, the empty answer.
void refuse(const Address& address, std::function<void()> answerNothing) {
    logSystem("Error, address is refused", address.text);
    runtime().tasks().post(std::move(answerNothing));
}

// Runs a callback; what it throws comes back as text instead of leaving the loader.
template <class Call>
std::optional<std::string> failureOf(Call&& call) {
    try {
        call();
        return std::nullopt;
    } catch (const std::exception& error) {
        return std::string(error.what());
    } catch (...) {
        return std::string("unknown error");
    }
}

// A callback error written straight to the debug output, outside the category log.
template <class Call>
void callTracing(const char* loader, Call&& call) {
    if (auto error = failureOf(std::forward<Call>(call)))
        runtime().trace().write(std::string(loader) + " error " + *error);
}

void answerImage(const AsyncLoaders::ImageCallback& complete, std::shared_ptr<platform::Bitmap> image,
                 const std::string& path) {
    bool hadImage = image != nullptr;
    auto error = failureOf([&] { complete(std::move(image)); });
    if (!error) return;
    logSystem("Error asyncLoadImage. ", *error, path);
    if (!hadImage) return;
    if (auto again = failureOf([&] { complete(nullptr); })) logSystem("Error asyncLoadImage. ", *again, path);
}

// The end of every picture load, on its later turn: no bytes, bytes that do not decode,
// or the pixels.
void finishImage(const AsyncLoaders::ImageCallback& complete, const std::string& path, bool read,
                 std::optional<platform::Bitmap> decoded) {
    if (!read) {
        logSystem("Error asyncLoadImage. loaded bytes is null");
        answerImage(complete, nullptr, path);
        return;
    }
    if (!decoded) {
        logSystem("Error asyncLoadImage. bytes do not decode", path);
        answerImage(complete, nullptr, path);
        return;
    }
    logSystem(path);
    answerImage(complete, std::make_shared<platform::Bitmap>(std::move(*decoded)), path);
}

}  // namespace

struct AsyncLoaders::PreparedImage {
    std::string text;  // the address as the log shows it
    bool read = false;
    std::future<std::optional<platform::Bitmap>> decoded;  // valid when read
};

AsyncLoaders::AsyncLoaders(std::function<bool()> appRuntime) : _appRuntime(std::move(appRuntime)) {}

void AsyncLoaders::asyncLoadBytes(const std::string& path, BytesCallback complete) {
    logSystem("asyncLoadBytes", path);
    Address address = resolve(path, appRuntime());
    if (address.kind == Address::Kind::Refused) {
        refuse(address, [complete] { callTracing("asyncLoadBytes", [&] { complete(std::nullopt); }); });
        return;
    }
    read(address, [complete, text = address.text](std::optional<std::string> bytes) {
        if (!bytes) logSystem("Error, asyncLoadBytes. File is not existe", text);
        callTracing("asyncLoadBytes", [&] { complete(std::move(bytes)); });
    });
}

std::shared_ptr<AsyncLoaders::PreparedImage> AsyncLoaders::prepareImage(const std::string& path) {
    Address address = resolve(path, appRuntime());
    if (address.kind != Address::Kind::Install) return nullptr;
    auto prepared = std::make_shared<PreparedImage>();
    prepared->text = address.text;
    // Read here, on the main thread, which owns the file source; only the decode moves.
    std::optional<std::string> bytes = runtime().files().read(address.relative);
    prepared->read = bytes.has_value();
    if (bytes) {
        // The job keeps its callable until the future is read: the bytes are moved out
        // so they go as soon as the pixels exist.
        prepared->decoded = runtime().workers().submit([bytes = std::move(*bytes)]() mutable {
            const std::string file = std::move(bytes);
            return platform::ImageDecoder::decode(file);
        });
    }
    return prepared;
}

void AsyncLoaders::asyncLoadImage(const std::string& path, ImageCallback complete,
                                  std::shared_ptr<PreparedImage> prepared) {
    logSystem("asyncLoadImage", path);
    if (!prepared) prepared = prepareImage(path);
    if (!prepared) {
        // Web and refused addresses: the bytes come (or not) on a later turn, decoded there.
        asyncLoadBytes(path, [complete, path](std::optional<std::string> bytes) {
            const bool read = bytes.has_value();
            std::optional<platform::Bitmap> decoded = read ? platform::ImageDecoder::decode(*bytes) : std::nullopt;
            bytes.reset();  // the raw bytes go as soon as the pixels exist
            finishImage(complete, path, read, std::move(decoded));
        });
        return;
    }
    // The same lines and the same later turn as a read through asyncLoadBytes.
    logSystem("asyncLoadBytes", path);
    runtime().tasks().post([complete, path, prepared] {
        if (!prepared->read) logSystem("Error, asyncLoadBytes. File is not existe", prepared->text);
        finishImage(complete, path, prepared->read, prepared->read ? prepared->decoded.get() : std::nullopt);
    });
}

platform::GpuImage::Reload AsyncLoaders::reloadOf(const std::string& path) const {
    Address address = resolve(path, appRuntime());
    if (address.kind != Address::Kind::Install) return nullptr;
    return [relative = address.relative]() -> std::optional<platform::Bitmap> {
        std::optional<std::string> bytes = runtime().files().read(relative);
        return bytes ? platform::ImageDecoder::decode(*bytes) : std::nullopt;
    };
}

void AsyncLoaders::asyncLoadAtf(const std::string& path, BytesCallback complete) {
    // Compressed textures ship with the application: never fetched from an address.
    Address address = installAddress(path, true);
    if (address.kind == Address::Kind::Refused) {
        refuse(address, [complete] { callTracing("asyncLoadAtf", [&] { complete(std::nullopt); }); });
        return;
    }
    read(address, [complete, text = address.text](std::optional<std::string> bytes) {
        if (!bytes) logSystem("Error, asyncLoadAtf. File is not existe", text);
        callTracing("asyncLoadAtf", [&] { complete(std::move(bytes)); });
    });
}

void AsyncLoaders::asynLoadXML(const std::string& path, XmlCallback complete) {
    Address address = resolve(path, appRuntime());
    logSystem("asynLoadXML", address.text);
    if (address.kind == Address::Kind::Refused) {
        refuse(address, [complete] { callTracing("asynLoadXML", [&] { complete(nullptr); }); });
        return;
    }
    read(address, [complete, text = address.text](std::optional<std::string> body) {
        if (!body) {
            logSystem("asynLoadXML error loading", text);
            callTracing("asynLoadXML", [&] { complete(nullptr); });
            return;
        }
        logSystem("asynLoadXML loaded", text);
        auto xml = std::make_shared<pugi::xml_document>();
        pugi::xml_parse_result parsed = xml->load_buffer(body->data(), body->size());
        body.reset();  // the document holds its own copy
        if (!parsed) {
            logSystem("asynLoadXML error parsing", text, parsed.description());
            xml.reset();
        }
        callTracing("asynLoadXML", [&] { complete(std::move(xml)); });
    });
}

}  // namespace ambrix
