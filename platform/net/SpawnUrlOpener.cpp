#include "platform/net/SpawnUrlOpener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include "platform/files/InstallPaths.hpp"

extern char** environ;

namespace platform {

bool SpawnUrlOpener::open(const std::string& url) {
    if (!isWebAddress(url) || url.find_first_of("\r\n\t ") != std::string::npos) return false;
    // "--" would be taken as the address by xdg-open; a leading "-" is impossible after
    // the scheme check, so the address goes as the only argument.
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
