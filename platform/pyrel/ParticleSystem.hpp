#pragma once
#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "platform/pyrel/AnimationClock.hpp"
#include "platform/pyrel/DisplayObject.hpp"
#include "platform/pyrel/ParticleConfig.hpp"
#include "platform/pyrel/Texture.hpp"

namespace pyrel {

// Particles emitted by the rules of a configuration, each drawn as the texture centred on
// the particle, at its size, tinted with its colour and alpha, turned by its rotation, and
// blended as the configuration's blend factors say. Particles live in the system's own
// space, born around the configured source position. Nothing moves unless the system is
// advanced (add it to the animation clock). Spreads draw from the runtime's random source,
// so a seeded run repeats.
// Emission: `start` for the configured duration (endless when below 0) or for the given
// seconds; `stop` ends it, and with `clearParticles` also takes every live particle away.
// "complete" is sent once per start, on the first advance that finds the emission ended
// and no particle alive, so an endless emission that is never stopped never completes.
class ParticleSystem : public DisplayObject, public Animatable {
public:
    static constexpr const char* COMPLETE = "complete";

    ParticleSystem(const pugi::xml_node& config, std::shared_ptr<Texture> texture);
    ParticleSystem(ParticleConfig config, std::shared_ptr<Texture> texture);

    const ParticleConfig& config() const { return _config; }
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    std::size_t numParticles() const { return _particles.size(); }
    bool isEmitting() const { return _emissionTime > 0; }

    void start();
    void start(double duration);
    void stop(bool clearParticles = false);
    void clear();

    void advanceTime(double seconds) override;
    void render(RenderState& state) override;
    void dispose() override;

private:
    struct Particle {
        double x, y, startX, startY;
        double velocityX, velocityY;
        double radialAcceleration, tangentialAcceleration;
        double size, sizeDelta;
        double rotation, rotationDelta;
        ParticleConfig::Color color, colorDelta;
        double age, lifespan;
    };

    // A new particle, already `alreadyLived` seconds into its life.
    void emit(double alreadyLived);
    void emitFor(double seconds);
    void ageBy(Particle& particle, double seconds) const;

    ParticleConfig _config;
    std::shared_ptr<Texture> _texture;
    std::vector<Particle> _particles;
    double _emissionTime = 0;  // seconds left; infinite while endless
    double _frameTime = 0;     // time owed to the next birth, when above 0
    bool _completeOwed = false;
};

}  // namespace pyrel
