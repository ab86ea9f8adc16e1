#pragma once
#include <string>
#include <vector>

#include "framework/core/LogText.hpp"
#include "platform/core/Singletons.hpp"

namespace ambrix {

// The category log. Each line is written under a category; only switched-on categories
// reach the runtime's debug output. A line is the category and the arguments' text forms,
// separated by single blanks.
class AmbrixTraceModule : public platform::Singleton<AmbrixTraceModule> {
public:
    static constexpr const char* SYSTEM = "system";
    static constexpr const char* CONSOLE = "console";

    explicit AmbrixTraceModule(Token) {}

    // Appends the category; a name may stand in the list more than once.
    void enableCategory(const std::string& category) { _arr.push_back(category); }
    bool isEnabled(const std::string& category) const;

    template <class... Args>
    void log(const std::string& category, const Args&... args) {
        if (!isEnabled(category)) return;
        std::string line = category;
        ((line += ' ', line += logText(args)), ...);
        write(line);
    }

private:
    void write(const std::string& line);
    std::vector<std::string> _arr;
};

}  // namespace ambrix
