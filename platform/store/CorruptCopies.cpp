#include "platform/store/CorruptCopies.hpp"

#include <string>

namespace platform {

namespace fs = std::filesystem;

fs::path CorruptCopies::copy(const fs::path& file, int age) {
    fs::path aside = file;
    aside += ".corrupt";
    if (age > 0) aside += "." + std::to_string(age);
    return aside;
}

fs::path CorruptCopies::setAside(const fs::path& file, std::error_code& error) {
    std::error_code ignored;  // a gap in the older copies is no reason to keep the file
    fs::remove(copy(file, KEPT - 1), ignored);
    for (int age = KEPT - 2; age >= 0; --age) {
        if (fs::exists(copy(file, age), ignored)) fs::rename(copy(file, age), copy(file, age + 1), ignored);
    }
    fs::path newest = copy(file, 0);
    fs::rename(file, newest, error);
    return newest;
}

}  // namespace platform
