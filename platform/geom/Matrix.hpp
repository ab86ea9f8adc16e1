#pragma once
#include <cmath>
#include <optional>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
};

// An axis-aligned rectangle; width and height are never negative in results.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // Edges included, as the touch and button tests expect.
    bool contains(double px, double py) const { return px >= x && py >= y && px <= right() && py <= bottom(); }
    bool empty() const { return width <= 0 || height <= 0; }
    // The smallest rectangle holding both.
    Rect united(const Rect& other) const {
        double left = std::fmin(x, other.x);
        double top = std::fmin(y, other.y);
        return {left, top, std::fmax(right(), other.right()) - left, std::fmax(bottom(), other.bottom()) - top};
    }
};

// A 2D affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double radians) {
        double cosine = std::cos(radians);
        double sine = std::sin(radians);
        return {cosine, sine, -sine, cosine, 0, 0};
    }

    // This transform followed by `then`.
    Matrix concat(const Matrix& then) const {
        return {a * then.a + b * then.c,   a * then.b + b * then.d,   c * then.a + d * then.c,
                c * then.b + d * then.d,   tx * then.a + ty * then.c + then.tx, tx * then.b + ty * then.d + then.ty};
    }

    Point apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    Point apply(const Point& p) const { return apply(p.x, p.y); }

    double determinant() const { return a * d - b * c; }

    // The inverse, or nothing for a degenerate transform (a zero scale): such an object
    // covers no area, so nothing can hit it.
    std::optional<Matrix> inverted() const {
        double det = determinant();
        if (det == 0 || !std::isfinite(det)) return std::nullopt;
        return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    // The bounding box of a rectangle after this transform.
    Rect bounds(const Rect& r) const {
        Point p[4] = {apply(r.x, r.y), apply(r.right(), r.y), apply(r.x, r.bottom()), apply(r.right(), r.bottom())};
        double minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
        for (const Point& q : p) {
            minX = std::fmin(minX, q.x);
            maxX = std::fmax(maxX, q.x);
            minY = std::fmin(minY, q.y);
            maxY = std::fmax(maxY, q.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

}  // namespace platform
