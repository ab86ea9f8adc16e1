/*
 * Hands each line to the sink if one is set, else to stderr with a newline.
 */
#include "platform/trace/TraceOutput.hpp"

#include <cstdio>

namespace platform {

void TraceOutput::write(const std::string& line) {
    if (_sink) {
        _sink(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace platform
