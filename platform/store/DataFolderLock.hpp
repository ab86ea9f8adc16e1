#pragma once
#include <filesystem>

namespace platform {

// Keeps a second instance of the game off a data folder, where both would write the same
// stores: an exclusive flock on FILE_NAME inside the folder (made when missing), held
// while this object lives and let go by the kernel when the process ends, however it
// ends. A lock that cannot be taken for any reason but another holder is logged and the
// game goes on without it.
class DataFolderLock {
public:
    enum class State { Held, HeldByAnother, NotTaken };

    static constexpr const char* FILE_NAME = "hulvenor.lock";

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return _state; }

private:
    int _descriptor = -1;
    State _state = State::NotTaken;
};

}  // namespace platform
