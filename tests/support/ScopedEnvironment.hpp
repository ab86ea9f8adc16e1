#pragma once
#include <optional>
#include <string>

namespace test {

// Sets (or, given nothing, removes) an environment variable while it lives and puts back
// what was there before.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::optional<std::string>& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string _name;
    std::optional<std::string> _previous;
};

}  // namespace test
