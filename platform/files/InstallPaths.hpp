#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Any "scheme://" address is remote.
bool isRemoteAddress(const std::string& path);

// Only http and https addresses may be fetched or opened.
bool isWebAddress(const std::string& path);

// A relative path that stays inside the install root: no "..", no absolute path, no
// drive or scheme. Nothing when the path would leave it.
std::optional<std::filesystem::path> confineToInstallRoot(const std::string& path);

}  // namespace platform
