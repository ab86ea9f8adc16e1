#pragma once
#include <optional>
#include <string>

namespace ambrix {

// The Graph paths the mobile connection asks for, and the road from a friends page's
// next-page address back to a Graph path.
namespace FacebookGraphPaths {

inline constexpr const char* VERSION = "v2.6";
inline constexpr const char* ME = "/me?fields=id,name,email&metadata=0";
inline constexpr const char* MY_FRIENDS = "/me/friends?fields=id,name,email&metadata=0";

// The next page's Graph path: the address less Graph's host and version, or a path as it
// came. The address is outside input, so one that points anywhere else (another host, a
// scheme other than https) gives nothing: the connection's token is never sent there.
std::optional<std::string> nextPagePath(const std::string& nextAddress);

}  // namespace FacebookGraphPaths

}  // namespace ambrix
