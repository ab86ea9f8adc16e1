#include "framework/extensions/FacebookGraphPaths.hpp"

#include "framework/extensions/structure/AmbrixFaceBookUser.hpp"

namespace ambrix::FacebookGraphPaths {

std::optional<std::string> nextPagePath(const std::string& nextAddress) {
    const std::string prefix = std::string(AmbrixFaceBookUser::GRAPH_URL) + "/" + VERSION + "/";
    if (nextAddress.starts_with(prefix)) return "/" + nextAddress.substr(prefix.size());
    // A path of its own, but not "//host", which is an address on another host.
    if (nextAddress.starts_with("/") && !nextAddress.starts_with("//")) return nextAddress;
    return std::nullopt;
}

}  // namespace ambrix::FacebookGraphPaths
