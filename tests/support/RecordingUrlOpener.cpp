/*
 * Gives the runtime a recording opener, keeping a reference taken before the move so tests can
 * read the addresses.
 */
#include "tests/support/RecordingUrlOpener.hpp"

#include <memory>

#include "platform/loop/Runtime.hpp"

namespace test {

RecordingUrlOpener& installRecordingUrlOpener() {
    auto opener = std::make_unique<RecordingUrlOpener>();
    RecordingUrlOpener& handle = *opener;
    platform::Runtime::instance().setUrlOpener(std::move(opener));
    return handle;
}

}  // namespace test
