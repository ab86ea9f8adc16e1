#include "app/ScriptFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "app/GameVocabulary.hpp"
#include "app/Screenshot.hpp"
#include "platform/files/FileKind.hpp"

namespace app {

namespace {

const std::string TOO_LARGE = "the script is over " + std::to_string(MAX_SCRIPT_BYTES) + " bytes (1 MiB)";
const ScriptError UNREADABLE{0, "cannot read the script"};

// Closes the file on every way out.
struct Descriptor {
    int number;
    ~Descriptor() {
        if (number >= 0) close(number);
    }
};

// The whole file, or why not. Opened without waiting, so a FIFO with no writer is
// refused for what it is rather than blocking the start.
std::variant<std::string, ScriptError> readScript(const std::string& path) {
    const Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat status {};
    if (file.number < 0 || fstat(file.number, &status) != 0) return UNREADABLE;
    if (!S_ISREG(status.st_mode))
        return ScriptError{0, "the script is " + std::string(platform::fileKind(status.st_mode)) + ", not a regular file"};
    if (static_cast<std::uint64_t>(status.st_size) > MAX_SCRIPT_BYTES) return ScriptError{0, TOO_LARGE};
    // One byte more than the limit tells a file that grew since it was looked at.
    std::string text(MAX_SCRIPT_BYTES + 1, '\0');
    std::size_t length = 0;
    while (length < text.size()) {
        const ssize_t got = read(file.number, text.data() + length, text.size() - length);
        if (got < 0) return UNREADABLE;
        if (got == 0) break;
        length += static_cast<std::size_t>(got);
    }
    if (length > MAX_SCRIPT_BYTES) return ScriptError{0, TOO_LARGE};
    text.resize(length);
    return text;
}

// The first screenshot whose path names anything but a regular file: a picture never
// replaces a device, a FIFO, a directory or a link.
std::optional<ScriptError> refusedScreenshot(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& command : commands) {
        const auto* shot = std::get_if<TakeScreenshot>(&command.action);
        if (shot == nullptr) continue;
        if (auto refusal = screenshotRefusal(shot->path)) return ScriptError{command.line, "screenshot " + *refusal};
    }
    return std::nullopt;
}

}  // namespace

ParsedScript loadScriptFile(const std::string& path) {
    auto text = readScript(path);
    if (auto* error = std::get_if<ScriptError>(&text)) return *error;
    ParsedScript parsed = parseScript(std::get<std::string>(text), gameVocabulary());
    if (auto* commands = std::get_if<std::vector<ScriptCommand>>(&parsed)) {
        if (auto refusal = refusedScreenshot(*commands)) return *refusal;
    }
    return parsed;
}

}  // namespace app
