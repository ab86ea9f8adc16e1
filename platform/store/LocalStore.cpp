#include "platform/store/LocalStore.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/host/Host.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/store/CorruptCopies.hpp"
#include "platform/store/StoreText.hpp"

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

LocalStore::LocalStore(const std::string& name) : _name(name), _path(dataFolder() / fileNameFor(name)) {
    load();
}

void LocalStore::load() {
    std::error_code error;
    if (!fs::is_regular_file(_path, error)) return;
    std::ifstream in(_path, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    auto parsed = store_text::read(text.str());
    if (parsed && parsed->is_object()) {
        _values = std::move(*parsed);
        return;
    }
    fs::path aside = CorruptCopies::setAside(_path, error);
    std::string where = error ? "could not be moved aside" : "moved to " + aside.string();
    Runtime::instance().trace().write("LocalStore: " + _path.string() + " is corrupt, " + where +
                                      "; starting empty");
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
    flush();
}

void LocalStore::remove(const std::string& key) {
    _wrongKindLogged.erase(key);
    _values.erase(key);
    flush();
}

bool LocalStore::replaceStoreFile(const fs::path& temporary) {
    std::error_code error;
    fs::rename(temporary, _path, error);
    return !error;
}

bool LocalStore::flush() {
    // Serialised before any file is touched, so nothing can fail with a file open.
    const std::string text = store_text::write(_values);
    std::error_code error;
    fs::create_directories(_path.parent_path(), error);
    fs::path temporary = _path;
    temporary += ".tmp";
    bool written = false;
    if (FILE* file = std::fopen(temporary.c_str(), "wb")) {
        written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        written = (std::fflush(file) == 0) && written;
        written = (fsync(fileno(file)) == 0) && written;
        written = (std::fclose(file) == 0) && written;
        written = written && replaceStoreFile(temporary);
        if (written) persistFolder(_path.parent_path());
        if (!written) fs::remove(temporary, error);
    }
    if (!written && !_writeFailureLogged) {
        _writeFailureLogged = true;
        Runtime::instance().trace().write("LocalStore: cannot write " + _path.string() +
                                          "; keeping values in memory");
    }
    return written;
}

}  // namespace platform
