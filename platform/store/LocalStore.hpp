#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// A persistent key-value store of the application, one JSON document per store name in
// the data folder ($HULVENOR_DATA_DIR, else $XDG_DATA_HOME/hulvenor, else
// ~/.local/share/hulvenor). A write is serialised first, then goes to a temporary file
// that replaces the store file, so a cut-off write leaves the old file whole.
//
// Two generations are kept: beside the store file, "<file>.previous" holds the one before
// it. A write moves the store file there only when it is a generation this store read or
// wrote whole, so the previous generation is always one that parsed. When the store file
// does not parse, is not an object, nests too deep or is over MAX_FILE_BYTES, it is set
// aside (CorruptCopies) and the previous generation is read in its place, with one log
// line; the store starts empty only when neither reads. Texts that are not UTF-8 are
// repaired when stored and when read, so every value held can be written. A store that
// cannot be written keeps its values in memory and logs the failure once.
class LocalStore {
public:
    // The kinds of value a reader can ask for.
    enum class Kind { Boolean, Number, String, Object };

    // Far above any store the game writes (a few kilobytes); a file larger than this is
    // damage, and a document this large is not written.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 4 * 1024 * 1024;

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
    // Writes the values as both generations, so that even a fallback to the previous one
    // keeps them: for a write that something outside the game acts on (a paid credit
    // before the purchase is consumed).
    bool flushBothGenerations();

    const std::string& name() const { return _name; }
    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path previousPath() const;

    static std::filesystem::path dataFolder();
    // The file name of a store inside the data folder: never a path, and one file per name.
    static std::string fileNameFor(const std::string& storeName);

protected:
    // Puts the written temporary file in the store file's place. The one point a write
    // can be cut off at without harm, which crash tests stand in for.
    virtual bool replaceStoreFile(const std::filesystem::path& temporary);

private:
    void load();
    void keepAsPrevious(const std::string& text);
    void logWriteFailure(const std::string& why);

    std::string _name;
    std::filesystem::path _path;
    nlohmann::json _values = nlohmann::json::object();
    // The store file on disk is a generation this store read or wrote whole.
    bool _storeFileWhole = false;
    // ... and it holds the values as they are now.
    bool _storeFileCurrent = false;
    mutable std::set<std::string> _wrongKindLogged;
    bool _writeFailureLogged = false;
};

}  // namespace platform
