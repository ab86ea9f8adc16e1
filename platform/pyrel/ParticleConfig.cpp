/*
 * Turns the XML description of a particle effect into plain numbers and derives the birth rate and
 * blend mode from them. read() goes through small helpers that look up one element each and
 * replace what is missing or unusable with 0, so it does not fail on an incomplete document. The
 * derived values are computed on each call and follow later changes to the fields.
 */
#include "platform/pyrel/ParticleConfig.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pyrel {
namespace {

double number(const pugi::xml_attribute& attribute) {
    const double value = attribute.as_double(0);
    // Text can also parse to infinity or NaN, which would spread through all later arithmetic, so
    // both become 0.
    return std::isfinite(value) ? value : 0;
}

// A missing child is a null node in pugixml and its first attribute a null one, so no check is
// needed before number() falls back to 0.
double first(const pugi::xml_node& root, const char* name) { return number(root.child(name).first_attribute()); }

double degrees(const pugi::xml_node& root, const char* name) { return first(root, name) * std::numbers::pi / 180; }

int whole(const pugi::xml_node& root, const char* name) {
    const double value = first(root, name);
    // The bound keeps the cast within the range of int, as converting a larger double is
    // undefined. Fractions are cut towards zero: 99.9 gives 99, while 2e9 gives 0.
    return std::abs(value) < 1e9 ? static_cast<int>(value) : 0;
}

ParticleConfig::Vector vector(const pugi::xml_node& root, const char* name) {
    const pugi::xml_node element = root.child(name);
    return {number(element.attribute("x")), number(element.attribute("y"))};
}

ParticleConfig::Color color(const pugi::xml_node& root, const char* name) {
    const pugi::xml_node element = root.child(name);
    return {number(element.attribute("red")), number(element.attribute("green")), number(element.attribute("blue")),
            number(element.attribute("alpha"))};
}

}  // namespace

ParticleConfig ParticleConfig::read(const pugi::xml_node& root) {
    ParticleConfig config;
    config.sourcePosition = vector(root, "sourcePosition");
    config.sourcePositionVariance = vector(root, "sourcePositionVariance");
    config.speed = first(root, "speed");
    config.speedVariance = first(root, "speedVariance");
    config.lifespan = first(root, "particleLifeSpan");
    config.lifespanVariance = first(root, "particleLifespanVariance");
    config.angle = degrees(root, "angle");
    config.angleVariance = degrees(root, "angleVariance");
    config.gravity = vector(root, "gravity");
    config.radialAcceleration = first(root, "radialAcceleration");
    config.radialAccelerationVariance = first(root, "radialAccelVariance");
    config.tangentialAcceleration = first(root, "tangentialAcceleration");
    config.tangentialAccelerationVariance = first(root, "tangentialAccelVariance");
    config.startSize = first(root, "startParticleSize");
    config.startSizeVariance = first(root, "startParticleSizeVariance");
    config.finishSize = first(root, "finishParticleSize");
    // Element names match by exact case, and their spelling is not uniform: this one starts with a
    // capital. A name changed here would silently read as 0.
    config.finishSizeVariance = first(root, "FinishParticleSizeVariance");
    config.rotationStart = degrees(root, "rotationStart");
    config.rotationStartVariance = degrees(root, "rotationStartVariance");
    config.rotationEnd = degrees(root, "rotationEnd");
    config.rotationEndVariance = degrees(root, "rotationEndVariance");
    config.startColor = color(root, "startColor");
    config.startColorVariance = color(root, "startColorVariance");
    config.finishColor = color(root, "finishColor");
    config.finishColorVariance = color(root, "finishColorVariance");
    config.blendFuncSource = whole(root, "blendFuncSource");
    config.blendFuncDestination = whole(root, "blendFuncDestination");
    // Never negative, because the particle system converts it to an unsigned capacity.
    config.maxParticles = std::max(0, whole(root, "maxParticles"));
    config.duration = first(root, "duration");
    return config;
}

// With 100 particles and a lifespan of 2 seconds this gives 50 births per second; a lifespan of 0
// or less gives no births instead of a division by zero.
double ParticleConfig::emissionRate() const { return lifespan > 0 ? maxParticles / lifespan : 0; }

platform::BlendMode ParticleConfig::blendMode() const {
    return blendFuncDestination == kBlendOne ? platform::BlendMode::Add : platform::BlendMode::Normal;
}

}  // namespace pyrel
