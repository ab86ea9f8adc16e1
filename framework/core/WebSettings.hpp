#pragma once

namespace ambrix {

// Settings of the web editions. The address a web build was loaded from is the runtime
// identity's `buildUrl`; a build served from the partner's domain is the partner edition.
namespace WebSettings {
inline constexpr const char* PARTNER_DOMAIN = "tulmo.example";
}  // namespace WebSettings

}  // namespace ambrix
