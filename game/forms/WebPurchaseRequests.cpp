/*
 * Numbers each web purchase, starting at 1, and keeps its product until a matching outcome claims
 * it.
 */
#include "game/forms/WebPurchaseRequests.hpp"

namespace game {

WebPurchaseRequests::Request WebPurchaseRequests::open(const std::string& productId) {
    _pending[++_last] = productId;
    return _last;
}

bool WebPurchaseRequests::take(Request request, const std::string& productId) {
    auto pending = _pending.find(request);
    // A wrong product leaves the request open, so its own answer can still claim it.
    if (pending == _pending.end() || pending->second != productId) return false;
    _pending.erase(pending);
    return true;
}

}  // namespace game
