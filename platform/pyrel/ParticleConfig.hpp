#pragma once
#include <pugixml.hpp>

#include "platform/render/Canvas.hpp"

namespace pyrel {

// The parameters of a particle effect, read from its configuration document: one element
// per parameter under the root, named after it, its value in the element's first attribute
// (x and y, or red, green, blue and alpha, by name where an element has several). An
// element that is missing, or a value that is not a number, reads as 0. Angles are given
// in degrees and kept in radians; sizes are in design units.
struct ParticleConfig {
    struct Vector {
        double x = 0, y = 0;
    };
    struct Color {
        double red = 0, green = 0, blue = 0, alpha = 0;
    };

    // The blend factor that makes a draw add to what lies below ("one").
    static constexpr int kBlendOne = 1;

    Vector sourcePosition, sourcePositionVariance;
    double speed = 0, speedVariance = 0;
    double lifespan = 0, lifespanVariance = 0;  // seconds
    double angle = 0, angleVariance = 0;        // radians
    Vector gravity;
    double radialAcceleration = 0, radialAccelerationVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    double startSize = 0, startSizeVariance = 0, finishSize = 0, finishSizeVariance = 0;
    double rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;  // radians
    Color startColor, startColorVariance, finishColor, finishColorVariance;
    int blendFuncSource = 0, blendFuncDestination = 0;
    int maxParticles = 0;
    double duration = 0;  // seconds of emission; below 0: endless

    static ParticleConfig read(const pugi::xml_node& root);

    // Particles born per second: as many as live at once, spread over one lifespan.
    double emissionRate() const;
    bool endless() const { return duration < 0; }
    // A destination factor of one adds (whatever the source factor); anything else blends.
    platform::BlendMode blendMode() const;
};

}  // namespace pyrel
