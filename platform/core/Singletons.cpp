#include "platform/core/Singletons.hpp"

namespace platform {
namespace {
std::vector<std::function<void()>>& destroyers() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void Singletons::registerDestroyer(std::function<void()> destroyer) {
    destroyers().push_back(std::move(destroyer));
}

void Singletons::resetAll() {
    // A destructor may touch another singleton and so create it anew; keep going until
    // nothing is left.
    while (!destroyers().empty()) {
        auto destroy = std::move(destroyers().back());
        destroyers().pop_back();
        destroy();
    }
}

std::size_t Singletons::count() { return destroyers().size(); }

}  // namespace platform
