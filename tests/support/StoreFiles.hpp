/*
 * Gives store tests direct access to the files on disk, past the store's own reading and writing,
 * and a way to count trace lines.
 */
#pragma once
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/store/LocalStore.hpp"
#include "tests/support/TraceCapture.hpp"

// The files behind local stores, as the store tests read and damage them.
namespace test::store_files {

// Looks at the top level only, where subfolders count as names too. A missing folder throws.
inline std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

inline void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// A file that can't be opened reads as an empty string, the same as an empty file.
inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Counts lines, not occurrences: a line holding `part` twice counts once.
inline std::size_t linesContaining(const TraceCapture& trace, const std::string& part) {
    const auto& lines = trace.lines();
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

inline std::filesystem::path storeFile(const std::string& name) {
    return platform::LocalStore::dataFolder() / platform::LocalStore::fileNameFor(name);
}

inline std::filesystem::path previousFile(const std::string& name) {
    std::filesystem::path previous = storeFile(name);
    // Appends to the file name itself; the / operator would make ".previous" an entry inside a
    // folder.
    previous += ".previous";
    return previous;
}

}  // namespace test::store_files
