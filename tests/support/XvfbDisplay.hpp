#pragma once
#include <string>
#include <sys/types.h>

namespace test {

// A virtual X display of its own, so a test can open real windows on a machine with no
// screen: Xvfb started on the first free display number, which it reports itself, and
// stopped with the object. Nothing leaves the machine (no TCP listener).
class XvfbDisplay {
public:
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // Whether the server runs; `error` says why not.
    bool running() const { return !_display.empty(); }
    const std::string& error() const { return _error; }
    // The value for DISPLAY, as ":N".
    const std::string& display() const { return _display; }

private:
    pid_t _server = -1;
    std::string _display;
    std::string _error;
};

}  // namespace test
