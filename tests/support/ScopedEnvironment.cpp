/*
 * The constructor saves the variable's old state before changing it, and the destructor restores
 * that state, removing a variable that was unset.
 */
#include "tests/support/ScopedEnvironment.hpp"

#include <cstdlib>

namespace test {

ScopedEnvironment::ScopedEnvironment(std::string name, const std::optional<std::string>& value) : _name(std::move(name)) {
    // Copied into a string because the pointer from `getenv` may not survive the `setenv` below.
    if (const char* previous = std::getenv(_name.c_str())) _previous = previous;
    if (value) {
        setenv(_name.c_str(), value->c_str(), 1);
    } else {
        unsetenv(_name.c_str());
    }
}

ScopedEnvironment::~ScopedEnvironment() {
    if (_previous) {
        setenv(_name.c_str(), _previous->c_str(), 1);
    } else {
        unsetenv(_name.c_str());
    }
}

}  // namespace test
