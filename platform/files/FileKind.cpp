/*
 * Names the kind of file a mode stands for, and uses that to report what occupies a path when it
 * is not a regular file.
 */
#include "platform/files/FileKind.hpp"

#include <sys/stat.h>

namespace platform {

std::string_view fileKind(mode_t mode) {
    if (S_ISREG(mode)) return "a regular file";
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

std::optional<std::string_view> notARegularFile(const std::string& path) {
    struct stat status {};
    // lstat sees the link itself, so a link to a regular file is still reported as a symbolic
    // link.
    if (lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return std::nullopt;
    return fileKind(status.st_mode);
}

}  // namespace platform
