#pragma once
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What kind of file a mode says, for messages: "a regular file", "a directory", "a FIFO",
// "a symbolic link", "a character device", "a block device", "a socket".
std::string_view fileKind(mode_t mode);

// The kind of what stands at `path` when something is there and it is not a regular
// file, looked at without following a symbolic link; nothing when the path is free, is a
// regular file, or cannot be looked at (the write that follows will say why).
std::optional<std::string_view> notARegularFile(const std::string& path);

}  // namespace platform
