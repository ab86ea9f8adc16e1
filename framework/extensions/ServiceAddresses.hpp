#pragma once

namespace ambrix::services {

// Hosts of the maker's services that the service modules talk to. Placeholders of ours; a
// release build replaces them in this one place.
inline constexpr const char* ADS_SERVER = "https://ads.vortaline.example";

}  // namespace ambrix::services
