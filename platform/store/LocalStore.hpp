#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class StoreWriter;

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
// cannot be written keeps its values in memory and logs the failure once. A write whose
// text is the one the store file already holds (as last read or written) is skipped.
//
// A store that writes behind hands each change's text to a StoreWriter, which writes it
// on its own thread; flush() and flushBothGenerations() still write and sync before they
// return. The files of a store are touched by one thread at a time: the writer's, or the
// owner's once the writer has settled.
class LocalStore {
public:
    // The kinds of value a reader can ask for.
    enum class Kind { Boolean, Number, String, Object };

    // Far above any store the game writes (a few kilobytes); a file larger than this is
    // damage, and a document this large is not written.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 4 * 1024 * 1024;

    // When a set() or remove() reaches the disk: before it returns, or soon after on the
    // writer's thread.
    enum class Writes { AtOnce, Behind };

    explicit LocalStore(const std::string& name, Writes writes = Writes::AtOnce);
    // A store that writes behind writes what is pending first.
    virtual ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    std::optional<nlohmann::json> get(const std::string& key) const;
    // The value when it is of `kind`. One of another kind reads as missing, so the
    // reader's default takes its place, and is logged once until the key is written.
    std::optional<nlohmann::json> get(const std::string& key, Kind kind) const;
    void set(const std::string& key, const nlohmann::json& value);  // written as Writes says
    void remove(const std::string& key);
    // Writes the values now; a store that writes behind overtakes its writer.
    bool flush();
    // A store that writes behind: returns once what was handed to the writer is on disk.
    void waitUntilWritten();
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
    // can be cut off at without harm, which crash tests stand in for. Runs on the
    // writer's thread in a store that writes behind: a derived store waits for its
    // writer before it goes.
    virtual bool replaceStoreFile(const std::filesystem::path& temporary);

private:
    void load();
    void changed();
    // The values' text, or nothing (logged) when it is too large to write.
    std::optional<std::string> serialised();
    // File side: these run on whichever thread writes the files; a failure is returned
    // for the owner's thread to log.
    std::optional<std::string> writeChanged(const std::string& text);
    std::optional<std::string> writeGeneration(const std::string& text);
    void keepAsPrevious(const std::string& text);
    bool logged(std::optional<std::string> failure);
    void logWriteFailure(const std::string& why);

    std::string _name;
    std::filesystem::path _path;
    nlohmann::json _values = nlohmann::json::object();
    // File side: the text of the store file when it is a generation this store read or
    // wrote whole.
    std::optional<std::string> _fileText;
    mutable std::set<std::string> _wrongKindLogged;
    bool _writeFailureLogged = false;
    std::unique_ptr<StoreWriter> _writer;  // in a store that writes behind
};

}  // namespace platform
