#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Singletons.hpp"

namespace bench {

// A fresh data folder under the system's temporary folder, named by HULVENOR_DATA_DIR
// while it lives, so a benchmark never touches the player's own data. On the way out the
// singletons go first, so nothing writes into it after it is removed.
class DataFolder {
public:
    explicit DataFolder(const std::string& label)
        : _path((std::filesystem::temp_directory_path() / ("hulvenor-" + label + "-XXXXXX")).string()) {
        _made = mkdtemp(_path.data()) != nullptr;
        if (_made) setenv("HULVENOR_DATA_DIR", _path.c_str(), 1);
    }
    ~DataFolder() {
        platform::Singletons::resetAll();
        if (!_made) return;
        unsetenv("HULVENOR_DATA_DIR");
        std::filesystem::remove_all(_path);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    bool made() const { return _made; }
    std::filesystem::path path() const { return _path; }

private:
    std::string _path;
    bool _made = false;
};

}  // namespace bench
