#pragma once
#include <string>

namespace ambrix {

// The error text a module logs when an outside service it needs is not registered.
inline std::string missingExtensionError(const std::string& name) {
    return "Error: extension \"" + name + "\" is not registered";
}

}  // namespace ambrix
