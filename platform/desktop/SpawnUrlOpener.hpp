#pragma once
#include <vector>

#include "platform/net/UrlOpener.hpp"

namespace platform {

// Opens http and https addresses with xdg-open, started directly (posix_spawnp), never
// through a shell, so no character of the address can become a command.
class SpawnUrlOpener final : public UrlOpener {
public:
    ~SpawnUrlOpener() override;
    bool open(const std::string& url) override;

private:
    void reapFinished();
    std::vector<int> _children;
};

}  // namespace platform
