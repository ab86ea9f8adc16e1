/*
 * Creates a uniquely named folder and deletes it again with its owner.
 */
#include "tests/support/TempFolder.hpp"

#include <cstdlib>
#include <stdexcept>

namespace test {

TempFolder::TempFolder(const std::string& label) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("hulvenor-" + label + "-XXXXXX")).string();
    // mkdtemp replaces the X's in `pattern` itself, so the final name is known only afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(_path, error);
}

}  // namespace test
