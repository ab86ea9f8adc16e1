/*
 * Simulates and draws the particles of one effect. start() opens an emission time, and each
 * advanceTime() first ages the living particles, then adds the births due, then sends "complete"
 * once emission is over and the last particle has gone. Births and ageing share ageBy(), so a
 * particle born partway through a step moves by the same rules as the rest. render() only reads
 * the particles and draws each as a tinted, rotated square.
 */
#include "platform/pyrel/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Numbers.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Image.hpp"

namespace pyrel {
namespace {

// A particle never shrinks to nothing, so its quad stays drawable.
constexpr double kSmallestSize = 0.1;
// Below this distance from its birth point a particle has no outward direction yet.
constexpr double kSmallestDistance = 0.01;

double spread(double base, double variance) {
    // Maps a draw of 0 to base - variance and one of 0.5 to base: base 10 with variance 4 and a
    // draw of 0.75 gives 12.
    return base + variance * (platform::Runtime::instance().random().next() * 2 - 1);
}

ParticleConfig::Color spread(const ParticleConfig::Color& base, const ParticleConfig::Color& variance) {
    return {spread(base.red, variance.red), spread(base.green, variance.green), spread(base.blue, variance.blue),
            spread(base.alpha, variance.alpha)};
}

// Divides by `seconds`, so it must not be 0; emit() passes a lifespan it has checked to be
// positive.
ParticleConfig::Color perSecond(const ParticleConfig::Color& from, const ParticleConfig::Color& to, double seconds) {
    return {(to.red - from.red) / seconds, (to.green - from.green) / seconds, (to.blue - from.blue) / seconds,
            (to.alpha - from.alpha) / seconds};
}

std::uint32_t channel(double value, int shift) {
    // Clamped only here: variance may push a stored colour outside 0 to 1, and without the clamp
    // its bits would spill into the neighbouring channel.
    return platform::roundToUnsigned(std::clamp(value, 0.0, 1.0) * 255) << shift;
}

std::uint32_t rgb(const ParticleConfig::Color& color) {
    return channel(color.red, 16) | channel(color.green, 8) | channel(color.blue, 0);
}

}  // namespace

ParticleSystem::ParticleSystem(const pugi::xml_node& config, std::shared_ptr<Texture> texture)
    : ParticleSystem(ParticleConfig::read(config), std::move(texture)) {}

ParticleSystem::ParticleSystem(ParticleConfig config, std::shared_ptr<Texture> texture)
    : _config(config), _texture(std::move(texture)) {}

void ParticleSystem::start() {
    // Subtracting a step from infinity leaves infinity, so an endless effect emits until stop() is
    // called.
    start(_config.endless() ? std::numeric_limits<double>::infinity() : _config.duration);
}

void ParticleSystem::start(double duration) {
    // Particles still alive from an earlier run are kept. A NaN duration counts as 0, and
    // "complete" then follows once no particles are left.
    _emissionTime = std::isnan(duration) ? 0 : std::max(0.0, duration);
    _frameTime = 0;
    _completeOwed = !disposed();
}

void ParticleSystem::stop(bool clearParticles) {
    // "complete" is not sent from here, even when the particles are cleared: it stays owed until
    // the next advanceTime() that finds none alive.
    _emissionTime = 0;
    if (clearParticles) clear();
}

void ParticleSystem::clear() {
    if (_particles.empty()) return;
    _particles.clear();
    setRequiresRedraw();
}

void ParticleSystem::dispose() {
    stop(true);
    // Dropped so that a disposed system does not owe an event.
    _completeOwed = false;
    DisplayObject::dispose();
}

void ParticleSystem::advanceTime(double seconds) {
    // Written as a negated comparison so that NaN is turned away too.
    if (!(seconds > 0) || !std::isfinite(seconds) || disposed()) return;
    const bool hadParticles = !_particles.empty();
    // A particle leaves in the step that ends its life, so its place is free for the
    // births of the same step. The dead leave by swapping with the last: order is not kept,
    // and drawing does not need it.
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& particle = _particles[i];
        ageBy(particle, seconds);
        if (particle.age < particle.lifespan) {
            ++i;
        } else {
            // The index stays put, because the particle moved into this place has not been aged
            // yet.
            particle = _particles.back();
            _particles.pop_back();
        }
    }
    if (_emissionTime > 0) {
        // Comes after the ageing loop, since emit() ages newborns itself and they would otherwise
        // live through part of this step twice.
        emitFor(seconds);
        _emissionTime = std::max(0.0, _emissionTime - seconds);
    }
    // Checks the state before the step as well, so that the last particle's death still wipes it
    // from the screen.
    if (hadParticles || !_particles.empty()) setRequiresRedraw();
    // Last, since a listener may remove or dispose the system.
    if (_completeOwed && _emissionTime <= 0 && _particles.empty()) {
        _completeOwed = false;
        dispatchEventWith(COMPLETE);
    }
}

void ParticleSystem::emitFor(double seconds) {
    const double rate = _config.emissionRate();
    if (!(rate > 0) || !std::isfinite(rate)) return;
    const double interval = 1 / rate;
    const auto capacity = static_cast<std::size_t>(_config.maxParticles);
    // _frameTime is the time since the next birth fell due, negative while it lies ahead. At an
    // interval of 0.2, a step of 0.5 from 0 bears particles aged 0.5, 0.3 and 0.1 and leaves -0.1,
    // so the next is due 0.1 seconds later.
    _frameTime += seconds;
    while (_frameTime > 0) {
        if (_particles.size() >= capacity) {
            // No room: the births this step still owes are skipped at once, not one by one.
            _frameTime = std::fmod(_frameTime, interval) - interval;
            break;
        }
        emit(_frameTime);
        _frameTime -= interval;
    }
}

void ParticleSystem::emit(double alreadyLived) {
    const ParticleConfig& c = _config;
    const double lifespan = spread(c.lifespan, c.lifespanVariance);
    // Variance can bring the lifespan to 0 or below; such a birth is dropped, which also protects
    // the divisions by lifespan below.
    if (!(lifespan > 0)) return;
    Particle particle{};
    particle.lifespan = lifespan;
    // The origin for radial and tangential pull is the configured source without its variance, so
    // a particle scattered away from it has a direction from the start.
    particle.startX = c.sourcePosition.x;
    particle.startY = c.sourcePosition.y;
    particle.x = spread(c.sourcePosition.x, c.sourcePositionVariance.x);
    particle.y = spread(c.sourcePosition.y, c.sourcePositionVariance.y);
    const double angle = spread(c.angle, c.angleVariance);
    const double speed = spread(c.speed, c.speedVariance);
    particle.velocityX = speed * std::cos(angle);
    particle.velocityY = speed * std::sin(angle);
    particle.radialAcceleration = spread(c.radialAcceleration, c.radialAccelerationVariance);
    particle.tangentialAcceleration = spread(c.tangentialAcceleration, c.tangentialAccelerationVariance);
    particle.size = std::max(kSmallestSize, spread(c.startSize, c.startSizeVariance));
    const double finishSize = std::max(kSmallestSize, spread(c.finishSize, c.finishSizeVariance));
    particle.sizeDelta = (finishSize - particle.size) / lifespan;
    particle.rotation = spread(c.rotationStart, c.rotationStartVariance);
    particle.rotationDelta = (spread(c.rotationEnd, c.rotationEndVariance) - particle.rotation) / lifespan;
    particle.color = spread(c.startColor, c.startColorVariance);
    particle.colorDelta = perSecond(particle.color, spread(c.finishColor, c.finishColorVariance), lifespan);
    // Catches up on the part of the step since its birth; one whose life is already over by then
    // is not added.
    ageBy(particle, alreadyLived);
    if (particle.age < particle.lifespan) _particles.push_back(particle);
}

void ParticleSystem::ageBy(Particle& p, double seconds) const {
    // Limited to the life that is left, so a long step cannot carry size, rotation or colour past
    // their finish values.
    seconds = std::min(seconds, p.lifespan - p.age);
    p.age += seconds;

    // Radial acceleration pushes away from the birth point, tangential turns around it.
    const double distanceX = p.x - p.startX;
    const double distanceY = p.y - p.startY;
    const double distance = std::max(kSmallestDistance, std::hypot(distanceX, distanceY));
    const double outX = distanceX / distance;
    const double outY = distanceY / distance;
    // (outX, outY) is the outward direction and (-outY, outX) the same turned by a right angle,
    // which is where the tangential part acts.
    const double accelerationX = _config.gravity.x + outX * p.radialAcceleration - outY * p.tangentialAcceleration;
    const double accelerationY = _config.gravity.y + outY * p.radialAcceleration + outX * p.tangentialAcceleration;
    p.velocityX += accelerationX * seconds;
    p.velocityY += accelerationY * seconds;
    // Uses the velocity just updated, so the order of these steps affects the path.
    p.x += p.velocityX * seconds;
    p.y += p.velocityY * seconds;

    p.size = std::max(kSmallestSize, p.size + p.sizeDelta * seconds);
    p.rotation += p.rotationDelta * seconds;
    p.color.red += p.colorDelta.red * seconds;
    p.color.green += p.colorDelta.green * seconds;
    p.color.blue += p.colorDelta.blue * seconds;
    p.color.alpha += p.colorDelta.alpha * seconds;
}

void ParticleSystem::render(RenderState& state) {
    if (!_texture || disposed()) return;
    const platform::BlendMode blend = _config.blendMode();
    for (const Particle& p : _particles) {
        // The particle's alpha is multiplied by the one inherited from the parents, so fading the
        // system fades every particle.
        const double alpha = state.alpha * std::clamp(p.color.alpha, 0.0, 1.0);
        if (!(alpha > 0)) continue;
        const double half = p.size / 2;
        // Centres the square on the origin before rotating, so it turns about its middle; the move
        // to (x, y) has to come after that.
        Matrix placed = Matrix::translation(-half, -half);
        if (p.rotation != 0) placed = placed.concat(Matrix::rotation(p.rotation));
        RenderState particle{state.canvas,
                             placed.concat(Matrix::translation(p.x, p.y)).concat(state.toCanvas), alpha};
        drawTexture(particle, *_texture, p.size, p.size, true, rgb(p.color), blend);
    }
}

}  // namespace pyrel
