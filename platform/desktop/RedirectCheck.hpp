#pragma once
#include <string>

#include "platform/net/HttpLimits.hpp"

namespace platform {

// Whether a request to `from` may go on to `to`, where its answer redirects it, under
// `rule`: only to an http(s) address on the same host (the port may differ), and from
// https only to https. An address that does not parse is never followed.
bool mayFollowRedirect(const std::string& from, const std::string& to, RedirectRule rule);

}  // namespace platform
