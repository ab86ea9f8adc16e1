/*
 * Maps easing names to curves that turn progress from 0 to 1 into eased progress. Each table row
 * holds a formula wrapped in exactEnds, which answers for progress at or beyond the ends, so the
 * formulas only see values strictly between 0 and 1. find() looks a name up and fallback()
 * supplies a curve without one. The curves are plain functions without state, so a returned
 * pointer stays valid for the whole run.
 */
#include "platform/tween/EasingTable.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace tween {

namespace {

constexpr double kPi = std::numbers::pi;
// Makes easeInBack dip to about -0.1, near t = 0.42, before it rises.
constexpr double kBackOvershoot = 1.70158;
// The in-out Back curve scales the overshoot so each half overshoots by about 10 %.
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticInOutPeriod = 0.3 * 1.5;

// Penner's forms with start 0, change 1 and duration 1; the ends are pinned by exactEnds.
double linear(double t) { return t; }

double easeInQuad(double t) { return t * t; }
double easeOutQuad(double t) { return -t * (t - 2); }
// The in-out curves double t and join two halves at 0.5. Here t = 0.75 becomes 1.5, then 0.5, and
// gives -0.5 * (-0.75 - 1) = 0.875.
double easeInOutQuad(double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t;
    t -= 1;
    return -0.5 * (t * (t - 2) - 1);
}

double easeInCubic(double t) { return t * t * t; }
double easeOutCubic(double t) {
    t -= 1;
    return t * t * t + 1;
}
double easeInOutCubic(double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t * t;
    // Shifting by 2 puts t in -1 to 0, so the odd power is negative and climbs to 0: 0.75 becomes
    // -0.5 and gives 0.5 * (-0.125 + 2) = 0.9375.
    t -= 2;
    return 0.5 * (t * t * t + 2);
}

double easeInQuart(double t) { return t * t * t * t; }
double easeOutQuart(double t) {
    t -= 1;
    // An even power loses the sign of t, so the quartic is negated to rise: t = 0.5 gives -(0.0625
    // - 1) = 0.9375.
    return -(t * t * t * t - 1);
}
double easeInOutQuart(double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t * t * t;
    t -= 2;
    return -0.5 * (t * t * t * t - 2);
}

double easeInQuint(double t) { return t * t * t * t * t; }
double easeOutQuint(double t) {
    t -= 1;
    return t * t * t * t * t + 1;
}
double easeInOutQuint(double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t * t * t * t;
    t -= 2;
    return 0.5 * (t * t * t * t * t + 2);
}

double easeInSine(double t) { return 1 - std::cos(t * (kPi / 2)); }
double easeOutSine(double t) { return std::sin(t * (kPi / 2)); }
double easeInOutSine(double t) { return -0.5 * (std::cos(kPi * t) - 1); }

// Near t = 0 this is still about 0.001 (2 to the power -10), not 0; exactEnds closes that gap, and
// the matching one at the end of easeOutExpo.
double easeInExpo(double t) { return std::pow(2, 10 * (t - 1)); }
double easeOutExpo(double t) { return 1 - std::pow(2, -10 * t); }
double easeInOutExpo(double t) {
    t *= 2;
    if (t < 1) return 0.5 * std::pow(2, 10 * (t - 1));
    return 0.5 * (2 - std::pow(2, -10 * (t - 1)));
}

// The root needs t within -1 to 1; beyond that it would be NaN, which exactEnds prevents by
// clamping.
double easeInCirc(double t) { return -(std::sqrt(1 - t * t) - 1); }
double easeOutCirc(double t) {
    t -= 1;
    return std::sqrt(1 - t * t);
}
double easeInOutCirc(double t) {
    t *= 2;
    if (t < 1) return -0.5 * (std::sqrt(1 - t * t) - 1);
    t -= 2;
    return 0.5 * (std::sqrt(1 - t * t) + 1);
}

// Amplitude 1 (the change), so the phase shift is a quarter period.
double easeInElastic(double t) {
    const double shift = kElasticPeriod / 4;
    t -= 1;
    return -(std::pow(2, 10 * t) * std::sin((t - shift) * (2 * kPi) / kElasticPeriod));
}
double easeOutElastic(double t) {
    const double shift = kElasticPeriod / 4;
    return std::pow(2, -10 * t) * std::sin((t - shift) * (2 * kPi) / kElasticPeriod) + 1;
}
double easeInOutElastic(double t) {
    const double shift = kElasticInOutPeriod / 4;
    // Centres the curve on 0. There the shift makes the sine -1, so both branches give 0.5 and the
    // halves meet.
    t = t * 2 - 1;
    const double wave = std::sin((t - shift) * (2 * kPi) / kElasticInOutPeriod);
    if (t < 0) return -0.5 * std::pow(2, 10 * t) * wave;
    return 0.5 * std::pow(2, -10 * t) * wave + 1;
}

// Negative until t passes 1.70158 / 2.70158, about 0.63, so callers must accept values outside 0
// to 1.
double easeInBack(double t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
double easeOutBack(double t) {
    t -= 1;
    return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}
double easeInOutBack(double t) {
    const double s = kBackInOutOvershoot;
    t *= 2;
    if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5 * (t * t * ((s + 1) * t + s) + 2);
}

// Four parabolas. k is 2.75 squared, so the first reaches 1 at t = 1 / 2.75; the later ones dip to
// 0.75, 0.9375 and 0.984375, each dip a quarter of the one before. For t = 0.5 the second arc
// gives 0.015625 + 0.75 = 0.765625.
double easeOutBounce(double t) {
    constexpr double k = 7.5625;
    if (t < 1 / 2.75) return k * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}
// The out curve turned about its centre: t = 0.5 gives 1 - 0.765625 = 0.234375.
double easeInBounce(double t) { return 1 - easeOutBounce(1 - t); }
double easeInOutBounce(double t) {
    if (t < 0.5) return 0.5 * easeInBounce(t * 2);
    return 0.5 * easeOutBounce(t * 2 - 1) + 0.5;
}

// The curve is a template argument, so each wrapper is a distinct plain function that fits a Curve
// pointer.
template <EasingTable::Curve curve>
double exactEnds(double t) {
    // Written as a negation so that NaN, which fails every comparison, also gives 0.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return curve(t);
}

// The size is fixed: a row added without raising 32 does not compile.
constexpr std::array<std::pair<std::string_view, EasingTable::Curve>, 32> kCurves{{
    {"linear", exactEnds<linear>},
    {"easeNone", exactEnds<linear>},
    {"easeInQuad", exactEnds<easeInQuad>},
    {"easeOutQuad", exactEnds<easeOutQuad>},
    {"easeInOutQuad", exactEnds<easeInOutQuad>},
    {"easeInCubic", exactEnds<easeInCubic>},
    {"easeOutCubic", exactEnds<easeOutCubic>},
    {"easeInOutCubic", exactEnds<easeInOutCubic>},
    {"easeInQuart", exactEnds<easeInQuart>},
    {"easeOutQuart", exactEnds<easeOutQuart>},
    {"easeInOutQuart", exactEnds<easeInOutQuart>},
    {"easeInQuint", exactEnds<easeInQuint>},
    {"easeOutQuint", exactEnds<easeOutQuint>},
    {"easeInOutQuint", exactEnds<easeInOutQuint>},
    {"easeInSine", exactEnds<easeInSine>},
    {"easeOutSine", exactEnds<easeOutSine>},
    {"easeInOutSine", exactEnds<easeInOutSine>},
    {"easeInExpo", exactEnds<easeInExpo>},
    {"easeOutExpo", exactEnds<easeOutExpo>},
    {"easeInOutExpo", exactEnds<easeInOutExpo>},
    {"easeInCirc", exactEnds<easeInCirc>},
    {"easeOutCirc", exactEnds<easeOutCirc>},
    {"easeInOutCirc", exactEnds<easeInOutCirc>},
    {"easeInElastic", exactEnds<easeInElastic>},
    {"easeOutElastic", exactEnds<easeOutElastic>},
    {"easeInOutElastic", exactEnds<easeInOutElastic>},
    {"easeInBack", exactEnds<easeInBack>},
    {"easeOutBack", exactEnds<easeOutBack>},
    {"easeInOutBack", exactEnds<easeInOutBack>},
    {"easeInBounce", exactEnds<easeInBounce>},
    {"easeOutBounce", exactEnds<easeOutBounce>},
    {"easeInOutBounce", exactEnds<easeInOutBounce>},
}};

}  // namespace

// Names must match exactly, including case. An unknown one gives null, so check the result before
// calling it.
EasingTable::Curve EasingTable::find(std::string_view name) {
    for (const auto& [known, curve] : kCurves)
        if (known == name) return curve;
    return nullptr;
}

EasingTable::Curve EasingTable::fallback() { return exactEnds<easeOutExpo>; }

}  // namespace tween
