#include "game/depositary/ScreenLayouts.hpp"

#include "framework/core/AmbrixTraceModule.hpp"
#include "platform/files/EmbeddedFiles.hpp"

namespace game {

const std::vector<std::string>& ScreenLayouts::assetNames() {
    static const std::vector<std::string> names{
        "AssetFormMainMenu",       "AssetFormGame",        "AssetFormCredits",
        "AssetFormSettings",       "AssetFormSelectMode",  "AssetFormResult",
        "AssetFormCrystalUpgrate", "AssetFormLiveUpgrate", "AssetFormFartune",
        "AssetFormFacebookFriendsScore", "AssetFaceBookUserItem"};
    return names;
}

std::optional<nlohmann::json> ScreenLayouts::embedded() {
    const auto bytes = platform::EmbeddedFiles::find(FILE);
    auto document = bytes ? nlohmann::json::parse(*bytes, nullptr, false) : nlohmann::json();
    if (!bytes || !document.is_object()) {
        ambrix::AmbrixTraceModule::instance().log(ambrix::AmbrixTraceModule::SYSTEM, "Error embedded data", FILE,
                                                  bytes ? "not an object of layout records" : "missing");
        return std::nullopt;
    }
    return document;
}

}  // namespace game
