#include "tools/assetgen/ScreenIcons.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

using P = CairoPaint;
constexpr double PI = std::numbers::pi;
const Rgb WHITE = Rgb::hex(0xFFFFFF);

// Each icon is drawn in a 100 x 100 box about its centre, scaled to the size asked.
template <class Draw>
void inBox(cairo_t* cr, double cx, double cy, double size, Draw draw) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 100, size / 100);
    draw();
    cairo_restore(cr);
}

void heartPath(cairo_t* cr) {
    cairo_move_to(cr, 0, 40);
    cairo_curve_to(cr, -20, 24, -46, 8, -46, -14);
    cairo_curve_to(cr, -46, -34, -24, -46, 0, -24);
    cairo_curve_to(cr, 24, -46, 46, -34, 46, -14);
    cairo_curve_to(cr, 46, 8, 20, 24, 0, 40);
    cairo_close_path(cr);
}

}  // namespace

void ScreenIcons::heart(cairo_t* cr, double cx, double cy, double size, bool broken) {
    inBox(cr, cx, cy, size, [&] {
        const Rgb red = Rgb::hex(0xF2384A);
        if (!broken) {
            heartPath(cr);
            P::inkedGradient(cr, red.shade(0.25), red.shade(-0.25), -40, 40, 5);
            P::ellipse(cr, -22, -20, 10, 7);
            P::fill(cr, WHITE, 0.6);
            return;
        }
        // Two halves pulled apart along a jagged crack.
        for (int side : {-1, 1}) {
            cairo_save(cr);
            cairo_translate(cr, side * 5, side * 2);
            cairo_rotate(cr, side * 0.12);
            if (side < 0) {
                P::polygon(cr, {{-60, -60}, {0, -60}, {0, -24}, {-8, -8}, {6, 8}, {-4, 24}, {0, 50}, {-60, 50}});
            } else {
                P::polygon(cr, {{60, -60}, {0, -60}, {0, -24}, {-8, -8}, {6, 8}, {-4, 24}, {0, 50}, {60, 50}});
            }
            cairo_clip(cr);
            heartPath(cr);
            P::inkedGradient(cr, red.shade(0.2), red.shade(-0.35), -40, 40, 5);
            cairo_restore(cr);
        }
    });
}

void ScreenIcons::coin(cairo_t* cr, double cx, double cy, double size) {
    inBox(cr, cx, cy, size, [&] {
        P::ellipse(cr, 0, 0, 44, 44);
        P::inkedGradient(cr, Rgb::hex(0xFFE37A), Rgb::hex(0xE09A12), -44, 44, 5);
        P::ellipse(cr, 0, 0, 31, 31);
        P::stroke(cr, Rgb::hex(0xB8740A), 5, 0.8);
        P::star(cr, 0, 2, 18, 8, 5);
        P::fill(cr, Rgb::hex(0xFFF4C2), 0.95);
    });
}

void ScreenIcons::crystal(cairo_t* cr, double cx, double cy, double size) {
    inBox(cr, cx, cy, size, [&] {
        const Rgb cyan = Rgb::hex(0x35D6F0);
        P::polygon(cr, {{0, -44}, {38, -12}, {0, 46}, {-38, -12}});
        P::inkedGradient(cr, cyan.shade(0.45), Rgb::hex(0x2878E0), -44, 46, 5);
        P::polygon(cr, {{0, -44}, {14, -12}, {0, 46}, {-14, -12}});
        P::fill(cr, WHITE, 0.28);
        cairo_move_to(cr, -38, -12);
        cairo_line_to(cr, 38, -12);
        P::stroke(cr, P::INK, 3, 0.6);
    });
}

void ScreenIcons::clock(cairo_t* cr, double cx, double cy, double size) {
    inBox(cr, cx, cy, size, [&] {
        P::ellipse(cr, 0, 4, 40, 40);
        P::inkedGradient(cr, Rgb::hex(0x9BE2FF), Rgb::hex(0x3C8DDB), -36, 44, 5);
        P::ellipse(cr, 0, 4, 29, 29);
        P::inked(cr, WHITE, 3);
        cairo_move_to(cr, 0, 4);
        cairo_line_to(cr, 0, -16);
        cairo_move_to(cr, 0, 4);
        cairo_line_to(cr, 14, 12);
        P::stroke(cr, P::INK, 5);
        P::roundedRect(cr, -10, -46, 20, 10, 4);
        P::inked(cr, Rgb::hex(0x3C8DDB), 4);
    });
}

void ScreenIcons::gear(cairo_t* cr, double cx, double cy, double size, Rgb colour) {
    inBox(cr, cx, cy, size, [&] {
        constexpr int TEETH = 8;
        cairo_new_sub_path(cr);
        for (int step = 0; step < TEETH * 4; ++step) {
            const double angle = step * 2 * PI / (TEETH * 4);
            const double radius = (step % 4 < 2) ? 44 : 34;
            cairo_line_to(cr, radius * std::cos(angle), radius * std::sin(angle));
        }
        cairo_close_path(cr);
        P::inkedGradient(cr, colour.shade(0.35), colour.shade(-0.3), -44, 44, 5);
        P::ellipse(cr, 0, 0, 14, 14);
        P::inked(cr, colour.shade(-0.55), 4);
    });
}

void ScreenIcons::medal(cairo_t* cr, double cx, double cy, double size) {
    inBox(cr, cx, cy, size, [&] {
        P::polygon(cr, {{-26, -46}, {-8, -46}, {8, -6}, {-10, -6}});
        P::inked(cr, Rgb::hex(0x3C8DDB), 4);
        P::polygon(cr, {{26, -46}, {8, -46}, {-8, -6}, {10, -6}});
        P::inked(cr, Rgb::hex(0xF2384A), 4);
        P::ellipse(cr, 0, 16, 30, 30);
        P::inkedGradient(cr, Rgb::hex(0xFFE37A), Rgb::hex(0xE09A12), -14, 46, 5);
        P::star(cr, 0, 17, 18, 8, 5);
        P::fill(cr, Rgb::hex(0xFFF4C2));
    });
}

void ScreenIcons::trophy(cairo_t* cr, double cx, double cy, double size) {
    inBox(cr, cx, cy, size, [&] {
        const Rgb gold = Rgb::hex(0xFFC83D);
        for (int side : {-1, 1}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, side * 30, -18, 14, 0, 2 * PI);
            P::stroke(cr, P::INK, 12);
            cairo_new_sub_path(cr);
            cairo_arc(cr, side * 30, -18, 14, 0, 2 * PI);
            P::stroke(cr, gold, 6);
        }
        cairo_move_to(cr, -30, -40);
        cairo_line_to(cr, 30, -40);
        cairo_curve_to(cr, 30, 0, 12, 12, 0, 12);
        cairo_curve_to(cr, -12, 12, -30, 0, -30, -40);
        cairo_close_path(cr);
        P::inkedGradient(cr, gold.shade(0.4), gold.shade(-0.3), -40, 12, 5);
        P::roundedRect(cr, -8, 10, 16, 18, 3);
        P::inked(cr, gold.shade(-0.2), 4);
        P::roundedRect(cr, -26, 28, 52, 16, 5);
        P::inked(cr, Rgb::hex(0x8A5A2B), 4);
    });
}

void ScreenIcons::note(cairo_t* cr, double cx, double cy, double size) {
    inBox(cr, cx, cy, size, [&] {
        P::polygon(cr, {{-14, 26}, {-14, -36}, {34, -46}, {34, 16}, {26, 16}, {26, -30}, {-6, -23}, {-6, 26}});
        P::inked(cr, WHITE, 4);
        P::ellipse(cr, -24, 28, 15, 12);
        P::inked(cr, WHITE, 4);
        P::ellipse(cr, 24, 18, 15, 12);
        P::inked(cr, WHITE, 4);
    });
}

void ScreenIcons::speaker(cairo_t* cr, double cx, double cy, double size) {
    inBox(cr, cx, cy, size, [&] {
        P::polygon(cr, {{-40, -14}, {-20, -14}, {4, -36}, {4, 36}, {-20, 14}, {-40, 14}});
        P::inked(cr, WHITE, 4);
        for (double radius : {18.0, 32.0}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, 6, 0, radius, -0.8, 0.8);
            P::stroke(cr, P::INK, 11);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 6, 0, radius, -0.8, 0.8);
            P::stroke(cr, WHITE, 6);
        }
    });
}

void ScreenIcons::padlock(cairo_t* cr, double cx, double cy, double size) {
    inBox(cr, cx, cy, size, [&] {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, -10, 22, PI, 2 * PI);
        cairo_line_to(cr, 22, 4);
        cairo_move_to(cr, -22, 4);
        cairo_line_to(cr, -22, -10);
        P::stroke(cr, P::INK, 16);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, -10, 22, PI, 2 * PI);
        cairo_line_to(cr, 22, 4);
        cairo_move_to(cr, -22, 4);
        cairo_line_to(cr, -22, -10);
        P::stroke(cr, Rgb::hex(0xC9CED8), 9);
        P::roundedRect(cr, -34, 0, 68, 48, 10);
        P::inkedGradient(cr, Rgb::hex(0xFFD66B), Rgb::hex(0xD98E16), 0, 48, 5);
        P::ellipse(cr, 0, 18, 7, 7);
        P::fill(cr, P::INK);
        P::roundedRect(cr, -3, 20, 6, 16, 2);
        P::fill(cr, P::INK);
    });
}

void ScreenIcons::wheel(cairo_t* cr, double cx, double cy, double size) {
    inBox(cr, cx, cy, size, [&] {
        const Rgb colours[] = {Rgb::hex(0xF2384A), Rgb::hex(0xFFC83D), Rgb::hex(0x4CC764), Rgb::hex(0x3C8DDB)};
        for (int segment = 0; segment < 8; ++segment) {
            cairo_move_to(cr, 0, 0);
            cairo_arc(cr, 0, 0, 42, segment * PI / 4, (segment + 1) * PI / 4);
            cairo_close_path(cr);
            P::fill(cr, colours[segment % 4]);
        }
        P::ellipse(cr, 0, 0, 42, 42);
        P::stroke(cr, P::INK, 5);
        P::ellipse(cr, 0, 0, 10, 10);
        P::inked(cr, WHITE, 4);
    });
}

void ScreenIcons::play(cairo_t* cr, double cx, double cy, double size) {
    inBox(cr, cx, cy, size, [&] {
        P::polygon(cr, {{-24, -36}, {36, 0}, {-24, 36}});
        P::inked(cr, WHITE, 5);
    });
}

void ScreenIcons::replay(cairo_t* cr, double cx, double cy, double size) {
    inBox(cr, cx, cy, size, [&] {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 30, -PI * 0.35, PI * 1.45);
        P::stroke(cr, P::INK, 18);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 30, -PI * 0.35, PI * 1.45);
        P::stroke(cr, WHITE, 10);
        P::polygon(cr, {{10, -46}, {40, -30}, {12, -10}});
        P::inked(cr, WHITE, 4);
    });
}

void ScreenIcons::people(cairo_t* cr, double cx, double cy, double size) {
    inBox(cr, cx, cy, size, [&] {
        for (double dx : {-18.0, 18.0}) {
            P::ellipse(cr, dx, -18, 15, 15);
            P::inked(cr, WHITE, 4);
            cairo_new_sub_path(cr);
            cairo_arc(cr, dx, 34, 26, PI, 2 * PI);
            cairo_close_path(cr);
            P::inked(cr, WHITE, 4);
        }
    });
}

void ScreenIcons::share(cairo_t* cr, double cx, double cy, double size) {
    inBox(cr, cx, cy, size, [&] {
        const std::pair<double, double> dots[] = {{-26, 0}, {24, -26}, {24, 26}};
        cairo_move_to(cr, 24, -26);
        cairo_line_to(cr, -26, 0);
        cairo_line_to(cr, 24, 26);
        P::stroke(cr, P::INK, 14);
        cairo_move_to(cr, 24, -26);
        cairo_line_to(cr, -26, 0);
        cairo_line_to(cr, 24, 26);
        P::stroke(cr, WHITE, 7);
        for (const auto& [x, y] : dots) {
            P::ellipse(cr, x, y, 14, 14);
            P::inked(cr, WHITE, 4);
        }
    });
}

void ScreenIcons::star(cairo_t* cr, double cx, double cy, double size, Rgb colour) {
    inBox(cr, cx, cy, size, [&] {
        P::star(cr, 0, 4, 46, 20, 5);
        P::inkedGradient(cr, colour.shade(0.4), colour.shade(-0.25), -42, 46, 5);
        P::star(cr, -4, 0, 18, 8, 5);
        P::fill(cr, WHITE, 0.35);
    });
}

void ScreenIcons::face(cairo_t* cr, double cx, double cy, double size, int mode) {
    inBox(cr, cx, cy, size, [&] {
        const Rgb skins[] = {Rgb::hex(0x6BD66B), Rgb::hex(0xFFB23F), Rgb::hex(0xF2544A)};
        const Rgb skin = skins[mode];
        if (mode == 2) {
            for (int side : {-1, 1}) {
                P::polygon(cr, {{side * 22.0, -30}, {side * 40.0, -50}, {side * 36.0, -20}});
                P::inked(cr, Rgb::hex(0xFFF1D6), 4);
            }
        }
        P::ellipse(cr, 0, 4, 42, 40);
        P::inkedGradient(cr, skin.shade(0.3), skin.shade(-0.3), -36, 44, 5);
        for (int side : {-1, 1}) {
            P::ellipse(cr, side * 15, -4, 10, mode == 2 ? 8 : 11);
            P::inked(cr, WHITE, 3);
            P::ellipse(cr, side * 14, -2, 5, 5);
            P::fill(cr, P::INK);
            if (mode > 0) {  // brows, set or fierce
                cairo_move_to(cr, side * 26, mode == 2 ? -22 : -18);
                cairo_line_to(cr, side * 6, mode == 2 ? -12 : -18);
                P::stroke(cr, P::INK, 5);
            }
        }
        if (mode == 0) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 12, 18, 0.15 * PI, 0.85 * PI);
            P::stroke(cr, P::INK, 5);
        } else if (mode == 1) {
            cairo_move_to(cr, -14, 22);
            cairo_line_to(cr, 14, 20);
            P::stroke(cr, P::INK, 5);
        } else {
            P::polygon(cr, {{-18, 28}, {-9, 18}, {0, 28}, {9, 18}, {18, 28}});
            P::stroke(cr, P::INK, 5);
        }
    });
}

void ScreenIcons::packEmblem(cairo_t* cr, double cx, double cy, double size, int pack) {
    inBox(cr, cx, cy, size, [&] {
        switch (pack) {
            case 1:  // a house
                P::polygon(cr, {{-40, -4}, {0, -40}, {40, -4}});
                P::inked(cr, Rgb::hex(0xD9483B), 5);
                P::roundedRect(cr, -30, -6, 60, 46, 3);
                P::inked(cr, Rgb::hex(0xFFE9B8), 5);
                P::roundedRect(cr, -10, 14, 20, 26, 2);
                P::inked(cr, Rgb::hex(0x8A5A2B), 4);
                break;
            case 2:  // a car
                P::roundedRect(cr, -44, -4, 88, 30, 10);
                P::inked(cr, Rgb::hex(0xF2384A), 5);
                P::polygon(cr, {{-24, -4}, {-14, -26}, {16, -26}, {28, -4}});
                P::inked(cr, Rgb::hex(0xBFE9FF), 5);
                for (double x : {-24.0, 24.0}) {
                    P::ellipse(cr, x, 28, 12, 12);
                    P::inked(cr, Rgb::hex(0x3A3A44), 4);
                }
                break;
            case 3:  // a tank
                P::roundedRect(cr, -46, 8, 92, 28, 12);
                P::inked(cr, Rgb::hex(0x4A5230), 5);
                P::roundedRect(cr, -30, -14, 56, 26, 8);
                P::inked(cr, Rgb::hex(0x7D8A4A), 5);
                P::roundedRect(cr, 20, -8, 30, 10, 3);
                P::inked(cr, Rgb::hex(0x7D8A4A), 4);
                break;
            case 4:  // a boat
                P::polygon(cr, {{-46, 6}, {46, 6}, {30, 30}, {-30, 30}});
                P::inked(cr, Rgb::hex(0xF2F2F2), 5);
                P::polygon(cr, {{-4, 2}, {-4, -44}, {32, 2}});
                P::inked(cr, Rgb::hex(0xF2384A), 4);
                cairo_move_to(cr, -46, 38);
                cairo_curve_to(cr, -20, 30, 20, 46, 46, 38);
                P::stroke(cr, Rgb::hex(0x3C8DDB), 6);
                break;
            case 5:  // a rocket
                cairo_move_to(cr, 0, -46);
                cairo_curve_to(cr, 22, -26, 20, 14, 14, 26);
                cairo_line_to(cr, -14, 26);
                cairo_curve_to(cr, -20, 14, -22, -26, 0, -46);
                cairo_close_path(cr);
                P::inked(cr, Rgb::hex(0xEDEFF5), 5);
                P::ellipse(cr, 0, -12, 9, 9);
                P::inked(cr, Rgb::hex(0x3C8DDB), 4);
                for (int side : {-1, 1}) {
                    P::polygon(cr, {{side * 14.0, 6}, {side * 30.0, 30}, {side * 12.0, 26}});
                    P::inked(cr, Rgb::hex(0xF2384A), 4);
                }
                P::polygon(cr, {{-9, 28}, {0, 48}, {9, 28}});
                P::inked(cr, Rgb::hex(0xFFC83D), 3);
                break;
            default:  // a moon lab
                P::ellipse(cr, 0, 30, 48, 12);
                P::inked(cr, Rgb::hex(0xB8BCC8), 4);
                cairo_new_sub_path(cr);
                cairo_arc(cr, 0, 24, 32, PI, 2 * PI);
                cairo_close_path(cr);
                P::inked(cr, Rgb::hex(0x9FE7F5), 5);
                cairo_move_to(cr, 22, -4);
                cairo_line_to(cr, 34, -36);
                P::stroke(cr, P::INK, 5);
                P::ellipse(cr, 34, -38, 6, 6);
                P::inked(cr, Rgb::hex(0xF2384A), 3);
                break;
        }
    });
}

void ScreenIcons::pictureSlot(cairo_t* cr, double x, double y, double w, double h) {
    P::roundedRect(cr, x - 4, y - 4, w + 8, h + 8, 14);
    P::inked(cr, Rgb::hex(0xFFF4D6), 4);
    P::roundedRect(cr, x + 4, y + 4, w - 8, h - 8, 10);
    P::fill(cr, Rgb::hex(0x2A1E52));
    inBox(cr, x + w / 2, y + h / 2, std::min(w, h) * 0.7, [&] {
        P::ellipse(cr, 0, -14, 16, 16);
        P::fill(cr, Rgb::hex(0x5B4A90));
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 40, 34, PI, 2 * PI);
        P::fill(cr, Rgb::hex(0x5B4A90));
    });
}

}  // namespace assetgen
