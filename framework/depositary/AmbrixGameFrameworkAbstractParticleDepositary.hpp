#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "framework/depositary/AmbrixGameFrameworkDepositary.hpp"
#include "platform/images/Bitmap.hpp"
#include "platform/pyrel/ParticleSystem.hpp"
#include "platform/pyrel/Texture.hpp"

namespace ambrix {

// A named store of one particle effect: its configuration (parsed once, never changed)
// and its particle texture (made once, shared by every system the store makes). It is
// ready as soon as it exists. Each system is made from a copy of the configuration with
// overrides set into the first attribute of the elements they name; a system made with
// auto-dispose ends itself once its emission has run out: off the animation clock, its
// particles cleared, out of its parent and disposed.
class AmbrixGameFrameworkAbstractParticleDepositary : public AmbrixGameFrameworkDepositary {
public:
    // A JSON object: parameter (element) name -> the value for its first attribute.
    using Overrides = nlohmann::json;

    static constexpr const char* AUTOCOMPLETE_ERROR = "Error particale autocomplete";

    // `configuration`: the embedded configuration XML; `texture`: the embedded, decoded
    // particle image; `defaultOverrides`: used when a caller gives none.
    AmbrixGameFrameworkAbstractParticleDepositary(std::string name, const std::string& configuration,
                                                  std::shared_ptr<const platform::Bitmap> texture,
                                                  std::optional<Overrides> defaultOverrides = std::nullopt);

    Kind kind() const override { return Kind::Particle; }
    const std::string& name() const override { return _name; }
    bool completed() const override { return true; }
    const pugi::xml_document& configuration() const { return _configuration; }
    const std::shared_ptr<pyrel::Texture>& texture() const { return _texture; }

    // A new system, not yet started nor on the clock; the caller places and starts it.
    std::shared_ptr<pyrel::ParticleSystem> getParticle(const std::optional<Overrides>& overrides = std::nullopt,
                                                       bool autoDispose = false);

private:
    void disposeOnComplete(const std::shared_ptr<pyrel::ParticleSystem>& system);

    std::string _name;
    std::optional<Overrides> _defaultOverrides;
    pugi::xml_document _configuration;
    std::shared_ptr<pyrel::Texture> _texture;
    // Held here, seen weakly by the listeners, so a listener can stop itself.
    std::vector<std::shared_ptr<platform::Subscription>> _autoDisposals;
};

}  // namespace ambrix
