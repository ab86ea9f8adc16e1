#pragma once
#include <string>
#include <vector>

namespace test {

// Captures every line of the runtime's debug output while it lives.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    const std::vector<std::string>& lines() const { return _lines; }
    bool contains(const std::string& line) const;
    std::size_t count(const std::string& line) const;
    void clear() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
};

}  // namespace test
