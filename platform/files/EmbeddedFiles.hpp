#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Data files compiled into the binary (the data/ folder), by their relative path.
class EmbeddedFiles {
public:
    static void add(const std::string& path, const unsigned char* bytes, std::size_t size);
    static std::optional<std::string_view> find(const std::string& path);
};

// Defined by the generated data library; registers its files.
void registerEmbeddedData();

}  // namespace platform
