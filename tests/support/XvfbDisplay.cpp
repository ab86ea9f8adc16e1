/*
 * Starts an Xvfb process, learns its display number through a pipe and stops the process on
 * destruction. A failed step leaves `_display` empty and a reason in `_error`. `_server` is -1
 * when nothing was spawned, which tells the destructor that there is nothing to stop.
 */
#include "tests/support/XvfbDisplay.hpp"

#include <cerrno>
#include <fcntl.h>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace test {

namespace {

// Long enough for a loaded machine; Xvfb itself is up in a fraction of a second.
constexpr int kStartMs = 10000;

}  // namespace

XvfbDisplay::XvfbDisplay() {
    int ready[2];
    if (pipe(ready) != 0) {
        _error = "no pipe";
        return;
    }
    // Xvfb writes the display number it took to this descriptor once it accepts clients.
    const std::string fd = std::to_string(ready[1]);
    std::vector<std::string> arguments{"Xvfb", "-displayfd", fd, "-screen", "0", "1280x2048x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&_server, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this end closed here, a server that exits early ends the read at once instead of using
    // up the poll's time.
    close(ready[1]);
    if (spawned != 0) {
        _server = -1;
        close(ready[0]);
        _error = "cannot start Xvfb (scripts/setup installs it)";
        return;
    }
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    // The time limit applies to each byte's wait. The bytes "9", "9" and a newline give ":99".
    while (poll(&wait, 1, kStartMs) > 0) {
        char c = 0;
        if (read(ready[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(ready[0]);
    if (number.empty()) {
        _error = "Xvfb named no display";
        return;
    }
    _display = ":" + number;
}

XvfbDisplay::~XvfbDisplay() {
    if (_server <= 0) return;
    kill(_server, SIGTERM);
    int status = 0;
    // A signal can interrupt the wait; repeating it makes sure the child is reaped.
    while (waitpid(_server, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace test
