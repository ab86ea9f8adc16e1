#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/images/Bitmap.hpp"

namespace test {

// What a run of the real executable gave: its exit status (-1 when it did not exit) and
// what it wrote.
struct ProcessResult {
    int exitCode = -1;
    std::string output;
};

// Which of the executable's streams a run captures: its stdout alone, or with the log
// (stderr) folded in.
enum class Capture { OutputAndLog, OutputOnly };

// Runs the built `hulvenor` with `arguments` (shell words) on the player data in
// `dataFolder`, with `environment` (shell assignments) before it.
ProcessResult runHulvenor(const std::string& arguments, const std::string& dataFolder, const std::string& environment = "",
                          Capture capture = Capture::OutputAndLog);

// A PNG file decoded, or nothing when it is missing or does not decode.
std::optional<platform::Bitmap> loadPicture(const std::filesystem::path& path);

}  // namespace test

namespace test {

// The built `hulvenor` started in the background on the player data in `dataFolder`, for
// a test that acts on it while it runs; killed when it is dropped still running.
class RunningHulvenor {
public:
    RunningHulvenor(const std::vector<std::string>& arguments, const std::string& dataFolder);
    ~RunningHulvenor();
    RunningHulvenor(const RunningHulvenor&) = delete;
    RunningHulvenor& operator=(const RunningHulvenor&) = delete;

    bool started() const { return _pid > 0; }
    void signal(int number) const;
    // Waits at most `milliseconds` for the process to end; whether it did.
    bool endsWithin(int milliseconds);

private:
    int _pid = -1;
    bool _ended = false;
};

}  // namespace test
