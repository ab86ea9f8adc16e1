#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/files/FileSource.hpp"

namespace test {

// A folder on disk with some of its files missing or replaced: a broken installation.
// Set up before it is installed; reads may then come from worker threads, which only
// look at the map.
class AlteredFileSource final : public platform::FileSource {
public:
    explicit AlteredFileSource(std::filesystem::path root) : _disk(std::move(root)) {}

    void hide(const std::string& relative) { _altered[relative] = std::nullopt; }
    void replace(const std::string& relative, std::string bytes) { _altered[relative] = std::move(bytes); }

    std::optional<std::string> read(const std::filesystem::path& relative) override;

private:
    platform::DiskFileSource _disk;
    std::map<std::string, std::optional<std::string>> _altered;
};

}  // namespace test
