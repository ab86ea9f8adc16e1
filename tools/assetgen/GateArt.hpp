#pragma once
#include <cairo.h>

namespace assetgen {

// The transitions' panels: "AssetVorota2", one shutter covering the whole design area,
// and the halves "AssetVorota1Part1" and "AssetVorota1Part2". One pair of halves serves
// both two-part gates: they meet top and bottom in one and left and right in the other,
// so each half must be as large as the design area (as wide for the first gate, as tall
// for the second). Trimmed in gold on every edge, the two halves look alike and share
// one picture.
class GateArt {
public:
    static constexpr int WIDTH = 768;
    static constexpr int HEIGHT = 1364;
    static constexpr const char* SHUTTER = "AssetVorota2";
    static constexpr const char* FIRST_HALF = "AssetVorota1Part1";
    static constexpr const char* SECOND_HALF = "AssetVorota1Part2";

    static void shutter(cairo_t* cr, double w, double h);
    static void half(cairo_t* cr, double w, double h);
};

}  // namespace assetgen
