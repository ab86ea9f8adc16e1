#include "platform/desktop/SpawnUrlOpener.hpp"

#include <algorithm>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include "platform/files/InstallPaths.hpp"

extern char** environ;

namespace platform {

namespace {
// Blanks and control bytes (a NUL would cut the argument short, a newline would split it
// for whatever xdg-open hands it on to) never belong in an address we pass along.
bool hasBlankOrControl(const std::string& url) {
    return std::any_of(url.begin(), url.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}
}  // namespace

bool SpawnUrlOpener::open(const std::string& url) {
    if (!isWebAddress(url) || hasBlankOrControl(url)) return false;
    // The address is the only argument. It starts with its scheme, so xdg-open can never
    // read it as an option.
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    reapFinished();
    _children.push_back(child);
    return true;
}

// xdg-open returns quickly once the browser is asked; collect the finished ones so
// they do not linger as zombies.
void SpawnUrlOpener::reapFinished() {
    std::erase_if(_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

SpawnUrlOpener::~SpawnUrlOpener() { reapFinished(); }

}  // namespace platform
