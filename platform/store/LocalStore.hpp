#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// A persistent key-value store of the application, one JSON document per store name in
// the data folder ($HULVENOR_DATA_DIR, else $XDG_DATA_HOME/hulvenor, else
// ~/.local/share/hulvenor). Writes replace the file atomically; a file that does not parse
// is moved aside as ".corrupt" and the store starts empty. A store that cannot be written
// keeps its values in memory and logs the failure once.
class LocalStore {
public:
    explicit LocalStore(const std::string& name);

    std::optional<nlohmann::json> get(const std::string& key) const;
    void set(const std::string& key, nlohmann::json value);  // flushed at once
    void remove(const std::string& key);
    bool flush();

    const std::string& name() const { return _name; }
    const std::filesystem::path& path() const { return _path; }

    static std::filesystem::path dataFolder();
    // The file name of a store inside the data folder: never a path, and one file per name.
    static std::string fileNameFor(const std::string& storeName);

private:
    void load();

    std::string _name;
    std::filesystem::path _path;
    nlohmann::json _values = nlohmann::json::object();
    bool _writeFailureLogged = false;
};

}  // namespace platform
