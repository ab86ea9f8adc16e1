/*
 * Reads and writes the files behind a store. read() passes a file through a series of checks and
 * gives back the values and their text only when each one passes. writeSynced() empties the target
 * before it writes, so a failure can leave a partial file there. replaceWithCopy() builds its copy
 * beside the target and renames it over.
 */
#include "platform/store/StoreFile.hpp"

#include <cstdio>
#include <unistd.h>

#include "platform/store/StoreText.hpp"

namespace platform::store_file {

namespace fs = std::filesystem;

Reading read(const fs::path& file, std::uintmax_t maxBytes) {
    Reading reading;
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return reading;
    // Set before the checks, so each early return below reports an unreadable file; only the last
    // steps turn it into Read.
    reading.outcome = Reading::Outcome::Unreadable;
    reading.fault = "is corrupt";
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return reading;
    if (size > maxBytes) {
        reading.fault = "holds " + std::to_string(size) + " bytes, over the limit of " + std::to_string(maxBytes);
        return reading;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) return reading;
    // The extra fgetc rejects a file that grew after its size was taken.
    const bool whole = std::fread(text.data(), 1, text.size(), in) == text.size() && std::fgetc(in) == EOF;
    std::fclose(in);
    if (!whole) return reading;
    auto parsed = store_text::read(text);
    if (!parsed || !parsed->is_object()) return reading;
    reading.outcome = Reading::Outcome::Read;
    reading.values = std::move(*parsed);
    reading.text = std::move(text);
    reading.fault.clear();
    return reading;
}

bool writeSynced(const fs::path& file, const std::string& text) {
    FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) return false;
    bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // The call stands before `&& written`, so the file is still closed after an earlier failure.
    written = (std::fflush(out) == 0) && written;
    written = (fsync(fileno(out)) == 0) && written;
    written = (std::fclose(out) == 0) && written;
    return written;
}

bool replaceWithCopy(const fs::path& from, const fs::path& to) {
    fs::path temporary = to;
    temporary += ".tmp";
    std::error_code error;
    // A leftover temporary would make create_hard_link fail.
    fs::remove(temporary, error);
    fs::create_hard_link(from, temporary, error);
    if (error) fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(temporary, to, error);
    if (!error) return true;
    fs::remove(temporary, error);
    return false;
}

}  // namespace platform::store_file
