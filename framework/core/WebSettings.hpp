#pragma once

namespace ambrix {

// Settings of the web editions. The address a web build was loaded from is the runtime
// identity's `buildUrl`; a build served from the partner's domain is the partner edition.
namespace WebSettings {
inline constexpr const char* PARTNER_DOMAIN = "tulmo.example";
// The portal's home page, opened when the portal API cannot open one of its own pages.
inline constexpr const char* PORTAL_HOME_PAGE = "https://www.vortaline.example/";
}  // namespace WebSettings

}  // namespace ambrix
