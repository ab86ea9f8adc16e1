#pragma once
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// A persistent key-value store of the application, one JSON document per store name in
// the data folder ($HULVENOR_DATA_DIR, else $XDG_DATA_HOME/hulvenor, else
// ~/.local/share/hulvenor). A write is serialised first, then goes to a temporary file
// that replaces the store file, so a cut-off write leaves the old file whole. A file that
// does not parse, is not an object or nests too deep is set aside (CorruptCopies) and the
// store starts empty. Texts that are not UTF-8 are repaired when stored, so every value
// held can be written. A store that cannot be written keeps its values in memory and
// logs the failure once.
class LocalStore {
public:
    // The kinds of value a reader can ask for.
    enum class Kind { Boolean, Number, String, Object };

    explicit LocalStore(const std::string& name);
    virtual ~LocalStore() = default;
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    std::optional<nlohmann::json> get(const std::string& key) const;
    // The value when it is of `kind`. One of another kind reads as missing, so the
    // reader's default takes its place, and is logged once until the key is written.
    std::optional<nlohmann::json> get(const std::string& key, Kind kind) const;
    void set(const std::string& key, const nlohmann::json& value);  // flushed at once
    void remove(const std::string& key);
    bool flush();

    const std::string& name() const { return _name; }
    const std::filesystem::path& path() const { return _path; }

    static std::filesystem::path dataFolder();
    // The file name of a store inside the data folder: never a path, and one file per name.
    static std::string fileNameFor(const std::string& storeName);

protected:
    // Puts the written temporary file in the store file's place. The one point a write
    // can be cut off at without harm, which crash tests stand in for.
    virtual bool replaceStoreFile(const std::filesystem::path& temporary);

private:
    void load();

    std::string _name;
    std::filesystem::path _path;
    nlohmann::json _values = nlohmann::json::object();
    mutable std::set<std::string> _wrongKindLogged;
    bool _writeFailureLogged = false;
};

}  // namespace platform
