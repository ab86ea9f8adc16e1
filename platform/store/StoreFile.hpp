#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace platform::store_file {

// One generation of a store read from its file.
struct Reading {
    enum class Outcome { Missing, Read, Unreadable };
    Outcome outcome = Outcome::Missing;
    nlohmann::json values;  // the document, when read
    std::string text;       // the file's bytes, when read
    std::string fault;      // why it is unreadable, as a log line says it ("is corrupt")
};

// The store document in `file`: a JSON object of at most `maxBytes`, texts repaired to
// UTF-8. A larger file is refused unread.
Reading read(const std::filesystem::path& file, std::uintmax_t maxBytes);

// Writes `text` to `file` and syncs it to the disk; false when any step failed.
bool writeSynced(const std::filesystem::path& file, const std::string& text);

// Puts a copy of `from` in `to`'s place at once (a hard link where the file system has
// them, else a copy, renamed over `to`); false when `to` is left as it was.
bool replaceWithCopy(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace platform::store_file
