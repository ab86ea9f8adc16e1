#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace game {

// The web purchases still waiting for their outcome. The page's answer names a product
// but no request, and may come twice or for another product: an outcome is taken only by
// the request it was made for, with that request's product, and only once.
class WebPurchaseRequests {
public:
    using Request = std::uint64_t;

    Request open(const std::string& productId);
    // True, once, when `productId` is what the still-open `request` asked for.
    bool take(Request request, const std::string& productId);

private:
    std::map<Request, std::string> _pending;
    Request _last = 0;
};

}  // namespace game
