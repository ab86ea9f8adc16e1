#include "tests/support/HulvenorRun.hpp"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/images/ImageDecoder.hpp"

namespace test {

ProcessResult runHulvenor(const std::string& arguments, const std::string& dataFolder, const std::string& environment,
                          Capture capture) {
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
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return platform::ImageDecoder::decode(bytes);
}

}  // namespace test
