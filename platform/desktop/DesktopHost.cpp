#include <fcntl.h>
#include <unistd.h>

#include "platform/desktop/CurlHttpClient.hpp"
#include "platform/desktop/SpawnUrlOpener.hpp"
#include "platform/host/Host.hpp"

namespace platform {

Identity hostIdentity() { return Identity::desktop(); }

std::unique_ptr<HttpClient> makeHostHttpClient(Runtime& runtime, HttpLimits limits) {
    return std::make_unique<CurlHttpClient>(runtime, limits);
}

std::unique_ptr<UrlOpener> makeHostUrlOpener() { return std::make_unique<SpawnUrlOpener>(); }

// A rename is only durable once the folder's entry is on disk too.
void persistFolder(const std::filesystem::path& folder) {
    int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

void registerHostExtensions() {}

}  // namespace platform
