/*
 * Turns a frequency, a Q and a sample rate into coefficients ready for Biquad::process().
 */
#include "tools/assetgen/Biquad.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

struct Angle {
    double cosine;
    double alpha;
};

Angle angleOf(double hz, double q, double rate) {
    const double nyquist = rate / 2;
    // At a rate of 44100, a request for 30000 Hz becomes 22050 * 0.98 = 21609 Hz. The floor on Q
    // below keeps the division away from zero.
    const double clamped = std::clamp(hz, 1.0, nyquist * 0.98);
    const double w = 2 * std::numbers::pi * clamped / rate;
    return {std::cos(w), std::sin(w) / (2 * std::max(q, 0.05))};
}

Biquad::Coefficients normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    // process() has no a0 term, so the other five are divided by it here.
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

}  // namespace

Biquad::Coefficients Biquad::lowPass(double hz, double q, double rate) {
    const auto [c, alpha] = angleOf(hz, q, rate);
    return normalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad::Coefficients Biquad::bandPass(double hz, double q, double rate) {
    const auto [c, alpha] = angleOf(hz, q, rate);
    return normalised(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

}  // namespace assetgen
