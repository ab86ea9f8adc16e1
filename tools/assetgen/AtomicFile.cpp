/*
 * Makes the folder, fills a temporary file and moves it into place, removing the temporary when
 * the write or the rename fails.
 */
#include "tools/assetgen/AtomicFile.hpp"

#include <fstream>
#include <system_error>

#include <unistd.h>

namespace assetgen {

namespace fs = std::filesystem;

bool AtomicFile::write(const fs::path& path, std::string_view bytes, std::string& error) {
    std::error_code code;
    fs::create_directories(path.parent_path(), code);
    if (code) {
        error = "cannot make " + path.parent_path().string() + ": " + code.message();
        return false;
    }
    // The process id keeps two generators writing into one folder from sharing a name.
    fs::path temporary = path;
    temporary += "." + std::to_string(::getpid()) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Buffered bytes may fail only when they leave the buffer, so the stream's state is tested
        // after the flush.
        out.flush();
        if (!out) {
            error = "cannot write " + temporary.string();
            out.close();
            fs::remove(temporary, code);
            return false;
        }
    }
    // The stream's block has ended, so the file is closed before it is renamed.
    fs::rename(temporary, path, code);
    if (code) {
        error = "cannot rename " + temporary.string() + " to " + path.string() + ": " + code.message();
        // This call reuses `code`, so the message has to be built first.
        fs::remove(temporary, code);
        return false;
    }
    return true;
}

}  // namespace assetgen
