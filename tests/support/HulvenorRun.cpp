/*
 * Runs the built executable as a child process in two ways. `runHulvenor` goes through the shell,
 * waits for the end and returns the output, while `RunningHulvenor` spawns it directly, discards
 * its output and leaves it running. Both name the player data through HULVENOR_DATA_DIR. In the
 * second, `_ended` means the child has been reaped; from then on its pid may belong to another
 * process, so it must not be signalled or waited for again.
 */
#include "tests/support/HulvenorRun.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/images/ImageDecoder.hpp"

namespace test {

ProcessResult runHulvenor(const std::string& arguments, const std::string& dataFolder, const std::string& environment,
                          Capture capture) {
    // The folder and the executable stand in single quotes, so neither path may contain one, while
    // `arguments` is left bare for the shell to split. The data folder comes after `environment`,
    // so it wins if both set it. The pipe carries stdout alone, hence the redirection to fold in
    // the log.
    std::string command = environment + " HULVENOR_DATA_DIR='" + dataFolder + "' '" + std::string(HULVENOR_EXECUTABLE) + "' " +
                          arguments + (capture == Capture::OutputOnly ? " 2>/dev/null" : " 2>&1");
    ProcessResult run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::optional<platform::Bitmap> loadPicture(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives no bytes, so the decoder receives an empty string.
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return platform::ImageDecoder::decode(bytes);
}

RunningHulvenor::RunningHulvenor(const std::vector<std::string>& arguments, const std::string& dataFolder) {
    std::vector<std::string> words{HULVENOR_EXECUTABLE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers reach into the strings of `words`, which must not grow or go away before the
    // spawn; the same holds for `environment` and `envp`.
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment{"HULVENOR_DATA_DIR=" + dataFolder};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        // The inherited setting is dropped, so the child sees one HULVENOR_DATA_DIR and not two.
        if (std::string(*variable).rfind("HULVENOR_DATA_DIR=", 0) != 0) environment.emplace_back(*variable);
    }
    std::vector<char*> envp;
    for (auto& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // The pid is kept only on success; otherwise it stays -1 and `started` is false.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) _pid = pid;
    posix_spawn_file_actions_destroy(&actions);
}

RunningHulvenor::~RunningHulvenor() {
    if (!started() || _ended) return;
    kill(_pid, SIGKILL);
    // Reaps the killed child, which would otherwise remain as a zombie until the test binary ends.
    waitpid(_pid, nullptr, 0);
}

void RunningHulvenor::signal(int number) const {
    if (started() && !_ended) kill(_pid, number);
}

bool RunningHulvenor::endsWithin(int milliseconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (started() && !_ended) {
        // With WNOHANG, `waitpid` gives 0 while the child runs and its pid once it has ended. The
        // check comes before the deadline test, so even a wait of 0 milliseconds looks once.
        _ended = waitpid(_pid, nullptr, WNOHANG) == _pid;
        if (_ended || std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return _ended;
}

}  // namespace test
