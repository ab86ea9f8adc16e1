#pragma once

namespace ambrix::settings {

// Ids of the maker's services (their addresses are in ServiceAddresses). Placeholders of
// ours; a release build replaces them in this one place.
inline constexpr const char* ANALYTICS_TRACKING_ID = "UA-00000000-1";

}  // namespace ambrix::settings
