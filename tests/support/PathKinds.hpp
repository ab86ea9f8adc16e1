#pragma once
#include <filesystem>
#include <string>

namespace test {

// What a path can name besides a regular file, for tests of code that must leave such
// a path alone.
enum class PathKind { Directory, Fifo, LinkToFile, DanglingLink, CharacterDevice };

inline constexpr PathKind NON_REGULAR_KINDS[] = {PathKind::Directory, PathKind::Fifo, PathKind::LinkToFile,
                                                 PathKind::DanglingLink, PathKind::CharacterDevice};

// The kind as a case name.
std::string pathKindName(PathKind kind);
// What a refusal calls it: "a directory", "a FIFO", "a symbolic link", "a character device".
std::string pathKindSeenAs(PathKind kind);

// Makes one at `path`. A link to a file points at `linkedFile(path)`, made holding
// LINKED_TEXT. False when this machine won't make it (a device node needs the right to).
bool makePathOfKind(PathKind kind, const std::filesystem::path& path);
std::filesystem::path linkedFile(const std::filesystem::path& path);
inline constexpr const char* LINKED_TEXT = "the file a link points at";

}  // namespace test
