#pragma once

namespace assetgen {

// A second-order IIR filter (the audio-EQ cookbook forms). Coefficients can be replaced
// while it runs, keeping its state, so a band can sweep without clicks.
class Biquad {
public:
    struct Coefficients {
        double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    };

    // Frequencies are clamped into (0, Nyquist) so any recipe value gives a stable filter.
    static Coefficients lowPass(double hz, double q, double rate);
    // Unity gain at the centre.
    static Coefficients bandPass(double hz, double q, double rate);

    Biquad() = default;
    explicit Biquad(const Coefficients& coefficients) : _c(coefficients) {}
    void retune(const Coefficients& coefficients) { _c = coefficients; }

    double process(double x) {
        const double y = _c.b0 * x + _z1;
        _z1 = _c.b1 * x - _c.a1 * y + _z2;
        _z2 = _c.b2 * x - _c.a2 * y;
        return y;
    }

private:
    Coefficients _c;
    double _z1 = 0;
    double _z2 = 0;
};

}  // namespace assetgen
