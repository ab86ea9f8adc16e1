#include "platform/store/LocalStore.hpp"

#include <cstdlib>

#include "platform/core/JsonText.hpp"
#include "platform/host/Host.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/store/CorruptCopies.hpp"
#include "platform/store/StoreFile.hpp"
#include "platform/store/StoreText.hpp"
#include "platform/store/StoreWriter.hpp"

namespace platform {

namespace fs = std::filesystem;

namespace {
bool isOfKind(const nlohmann::json& value, LocalStore::Kind kind) {
    switch (kind) {
        case LocalStore::Kind::Boolean: return value.is_boolean();
        case LocalStore::Kind::Number: return value.is_number();
        case LocalStore::Kind::String: return value.is_string();
        case LocalStore::Kind::Object: return value.is_object();
    }
    return false;
}

const char* kindName(LocalStore::Kind kind) {
    switch (kind) {
        case LocalStore::Kind::Boolean: return "boolean";
        case LocalStore::Kind::Number: return "number";
        case LocalStore::Kind::String: return "string";
        case LocalStore::Kind::Object: return "object";
    }
    return "value";
}
}  // namespace

fs::path LocalStore::dataFolder() {
    if (const char* folder = std::getenv("HULVENOR_DATA_DIR"); folder != nullptr && *folder != '\0')
        return fs::path(folder);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return fs::path(xdg) / "hulvenor";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return fs::path(home) / ".local" / "share" / "hulvenor";
    return fs::path(".hulvenor");
}

// Letters, digits, '_', '-' and '.' are kept; every other byte becomes "%XX", so two
// different store names never share a file and no name can reach outside the folder
// (a '/' is escaped, and the ".json" ending keeps "." and ".." from being folder names).
std::string LocalStore::fileNameFor(const std::string& storeName) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string safe;
    for (char c : storeName) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '_' || c == '-' || c == '.';
        if (plain) {
            safe += c;
            continue;
        }
        auto byte = static_cast<unsigned char>(c);
        safe += '%';
        safe += hex[byte >> 4];
        safe += hex[byte & 0x0F];
    }
    return safe + ".json";
}

LocalStore::LocalStore(const std::string& name, Writes writes)
    : _name(name), _path(dataFolder() / fileNameFor(name)) {
    load();
    if (writes == Writes::Behind)
        _writer = std::make_unique<StoreWriter>([this](const std::string& text) { return writeChanged(text); });
}

LocalStore::~LocalStore() { _writer.reset(); }

fs::path LocalStore::previousPath() const {
    fs::path previous = _path;
    previous += ".previous";
    return previous;
}

void LocalStore::load() {
    using Outcome = store_file::Reading::Outcome;
    auto newest = store_file::read(_path, MAX_FILE_BYTES);
    if (newest.outcome == Outcome::Read) {
        _values = std::move(newest.values);
        _fileText = std::move(newest.text);
    }
    if (newest.outcome != Outcome::Unreadable) return;
    std::error_code error;
    fs::path aside = CorruptCopies::setAside(_path, error);
    std::string line = "LocalStore: " + _path.string() + " " + newest.fault + ", " +
                       (error ? "could not be moved aside" : "moved to " + aside.string());
    auto previous = store_file::read(previousPath(), MAX_FILE_BYTES);
    if (previous.outcome == Outcome::Read) {
        _values = std::move(previous.values);
        line += "; reading the previous generation " + previousPath().string();
    } else {
        if (previous.outcome == Outcome::Unreadable) {
            CorruptCopies::setAside(previousPath(), error);
            line += "; the previous generation " + previous.fault + " too";
        }
        line += "; starting empty";
    }
    Runtime::instance().trace().write(line);
}

std::optional<nlohmann::json> LocalStore::get(const std::string& key) const {
    auto found = _values.find(key);
    if (found == _values.end()) return std::nullopt;
    return *found;
}

std::optional<nlohmann::json> LocalStore::get(const std::string& key, Kind kind) const {
    auto found = _values.find(key);
    if (found == _values.end()) return std::nullopt;
    if (isOfKind(*found, kind)) return *found;
    if (_wrongKindLogged.insert(key).second) {
        Runtime::instance().trace().write("LocalStore: " + key + " in " + _path.string() + " holds " +
                                          found->type_name() + ", not " + kindName(kind) + "; using the default");
    }
    return std::nullopt;
}

void LocalStore::set(const std::string& key, const nlohmann::json& value) {
    std::string storedKey = store_text::repaired(key).get<std::string>();
    _wrongKindLogged.erase(storedKey);
    _values[storedKey] = store_text::repaired(value);
    changed();
}

void LocalStore::remove(const std::string& key) {
    _wrongKindLogged.erase(key);
    _values.erase(key);
    changed();
}

// Serialised here, so the writer never touches the document.
void LocalStore::changed() {
    if (!_writer) {
        flush();
        return;
    }
    logged(_writer->takeFailure());
    if (auto text = serialised()) _writer->write(std::move(*text));
}

void LocalStore::waitUntilWritten() {
    if (!_writer) return;
    _writer->waitUntilWritten();
    logged(_writer->takeFailure());
}

std::optional<std::string> LocalStore::serialised() {
    std::string text = jsonText(_values);
    if (text.size() <= MAX_FILE_BYTES) return text;
    logWriteFailure(": " + std::to_string(text.size()) + " bytes, over the limit of " + std::to_string(MAX_FILE_BYTES));
    return std::nullopt;
}

bool LocalStore::replaceStoreFile(const fs::path& temporary) {
    std::error_code error;
    fs::rename(temporary, _path, error);
    return !error;
}

bool LocalStore::flush() {
    if (_writer) {
        _writer->settle();
        logged(_writer->takeFailure());
    }
    auto text = serialised();
    return text && logged(writeChanged(*text));
}

// Once the store file holds the values, one more write moves it to the previous
// generation's place and writes them again.
bool LocalStore::flushBothGenerations() { return flush() && logged(writeGeneration(*_fileText)); }

std::optional<std::string> LocalStore::writeChanged(const std::string& text) {
    if (_fileText == text) return std::nullopt;
    return writeGeneration(text);
}

// The new text is synced before anything is renamed; then the store file, when it is a
// whole generation, becomes the previous one, and the new text takes its place. When it
// is not (a first write, or one after the store file was set aside), the new generation
// is also written as the previous one, so that one is never older than a generation
// that parsed.
std::optional<std::string> LocalStore::writeGeneration(const std::string& text) {
    std::error_code error;
    fs::create_directories(_path.parent_path(), error);
    fs::path temporary = _path;
    temporary += ".tmp";
    bool written = store_file::writeSynced(temporary, text);
    const bool rotated = written && _fileText && store_file::replaceWithCopy(_path, previousPath());
    written = written && replaceStoreFile(temporary);
    if (!written) {
        fs::remove(temporary, error);
        return std::string();
    }
    _fileText = text;
    if (!rotated) keepAsPrevious(text);
    persistFolder(_path.parent_path());
    return std::nullopt;
}

void LocalStore::keepAsPrevious(const std::string& text) {
    fs::path temporary = previousPath();
    temporary += ".tmp";
    std::error_code error;
    if (store_file::writeSynced(temporary, text)) fs::rename(temporary, previousPath(), error);
    fs::remove(temporary, error);
}

// True when there was no failure to log.
bool LocalStore::logged(std::optional<std::string> failure) {
    if (failure) logWriteFailure(*failure);
    return !failure;
}

void LocalStore::logWriteFailure(const std::string& why) {
    if (_writeFailureLogged) return;
    _writeFailureLogged = true;
    Runtime::instance().trace().write("LocalStore: cannot write " + _path.string() + why + "; keeping values in memory");
}

}  // namespace platform
