#pragma once
#include <map>
#include <string>

#include "platform/files/FileSource.hpp"

namespace test {

// Files of the install root held in memory; a path never added reads as missing.
class MemoryFileSource final : public platform::FileSource {
public:
    void add(const std::string& relative, std::string bytes) { _files[relative] = std::move(bytes); }
    std::optional<std::string> read(const std::filesystem::path& relative) override;
    std::size_t reads() const { return _reads; }

private:
    std::map<std::string, std::string> _files;
    std::size_t _reads = 0;
};

// Installs an empty in-memory install root into the runtime and hands it back.
MemoryFileSource& installMemoryFiles();

}  // namespace test
