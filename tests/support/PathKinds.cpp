/*
 * Makes paths that are not regular files and supplies the words tests use for them. Each kind maps
 * to one file system call, and failures come back as false instead of an exception. Both kinds of
 * link share one description, since a refusal sees the link and not its target.
 */
#include "tests/support/PathKinds.hpp"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <fstream>
#include <system_error>

namespace test {

std::string pathKindName(PathKind kind) {
    switch (kind) {
        case PathKind::Directory: return "Directory";
        case PathKind::Fifo: return "Fifo";
        case PathKind::LinkToFile: return "LinkToFile";
        case PathKind::DanglingLink: return "DanglingLink";
        case PathKind::CharacterDevice: return "CharacterDevice";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

std::string pathKindSeenAs(PathKind kind) {
    switch (kind) {
        case PathKind::Directory: return "a directory";
        case PathKind::Fifo: return "a FIFO";
        case PathKind::LinkToFile:
        case PathKind::DanglingLink: return "a symbolic link";
        case PathKind::CharacterDevice: return "a character device";
    }
    return "unknown";
}

std::filesystem::path linkedFile(const std::filesystem::path& path) { return path.string() + ".linked"; }

bool makePathOfKind(PathKind kind, const std::filesystem::path& path) {
    std::error_code error;
    switch (kind) {
        // Also false when the directory already exists, since nothing was created.
        case PathKind::Directory: return std::filesystem::create_directory(path, error);
        case PathKind::Fifo: return mkfifo(path.c_str(), 0600) == 0;
        case PathKind::LinkToFile:
            // The temporary stream closes at the end of this statement, so the text is written out
            // before the link is made.
            std::ofstream(linkedFile(path)) << LINKED_TEXT;
            std::filesystem::create_symlink(linkedFile(path), path, error);
            return !error;
        case PathKind::DanglingLink:
            // Nothing here creates the target, which is what leaves the link dangling.
            std::filesystem::create_symlink(path.string() + ".nowhere", path, error);
            return !error;
        case PathKind::CharacterDevice:  // the null device's numbers
            return mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    }
    return false;
}

}  // namespace test
