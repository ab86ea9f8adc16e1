#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Reads files of the installation folder. Paths are relative to the install root and
// have already been confined to it (see InstallPaths).
class FileSource {
public:
    virtual ~FileSource() = default;
    virtual std::optional<std::string> read(const std::filesystem::path& relative) = 0;
};

class DiskFileSource final : public FileSource {
public:
    explicit DiskFileSource(std::filesystem::path root) : _root(std::move(root)) {}
    std::optional<std::string> read(const std::filesystem::path& relative) override;
    const std::filesystem::path& root() const { return _root; }

    // The "assets" folder beside the executable, or $HULVENOR_ASSETS.
    static std::filesystem::path defaultRoot();

private:
    std::filesystem::path _root;
};

}  // namespace platform
