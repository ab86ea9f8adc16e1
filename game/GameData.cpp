#include "game/GameData.hpp"

#include "framework/core/AmbrixTraceModule.hpp"
#include "platform/files/EmbeddedFiles.hpp"

namespace game {

std::shared_ptr<const pugi::xml_document> GameData::embeddedXml(const std::string& path) {
    auto bytes = platform::EmbeddedFiles::find(path);
    auto document = std::make_shared<pugi::xml_document>();
    if (!bytes || !document->load_buffer(bytes->data(), bytes->size())) {
        ambrix::AmbrixTraceModule::instance().log(ambrix::AmbrixTraceModule::SYSTEM, "Error embedded data", path);
        return nullptr;
    }
    return document;
}

std::shared_ptr<const pugi::xml_document> GameData::applicationDescriptor() { return embeddedXml("application.xml"); }
std::shared_ptr<const pugi::xml_document> GameData::forms() { return embeddedXml("forms.xml"); }

}  // namespace game
