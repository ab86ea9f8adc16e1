#include "platform/store/DataFolderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/loop/Runtime.hpp"

namespace platform {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FILE_NAME;
    std::error_code ignored;  // a folder that cannot be made fails the open below
    std::filesystem::create_directories(folder, ignored);
    // Read-only is enough for flock, so an existing lock file works in a read-only folder;
    // never through a link, and never waiting on a FIFO put in its place.
    _descriptor = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    int result = -1;
    if (_descriptor >= 0) {
        do {
            result = ::flock(_descriptor, LOCK_EX | LOCK_NB);
        } while (result != 0 && errno == EINTR);
    }
    if (result == 0) {
        _state = State::Held;
        return;
    }
    const int reason = errno;
    if (_descriptor >= 0) ::close(_descriptor);
    _descriptor = -1;
    if (reason == EWOULDBLOCK) {
        _state = State::HeldByAnother;
        return;
    }
    Runtime::instance().trace().write("DataFolderLock: " + file.string() + " cannot be locked (" + std::strerror(reason) +
                                      "); going on without the lock");
}

DataFolderLock::~DataFolderLock() {
    if (_descriptor >= 0) ::close(_descriptor);
}

}  // namespace platform
