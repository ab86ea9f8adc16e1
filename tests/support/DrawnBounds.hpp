#pragma once
#include <ostream>

#include "platform/geom/Matrix.hpp"
#include "platform/pyrel/DisplayObject.hpp"
#include "platform/pyrel/TextField.hpp"

namespace test {

// Where a text field's glyphs lie, in the space of `space`: its laid-out text, not its box.
inline platform::Rect drawnText(pyrel::TextField& field, const pyrel::DisplayObject& space) {
    return field.getTransformationMatrix(&space).bounds(field.textBounds());
}

// Whether `inner` lies within `outer`, edges included, allowing `slack` for rounding.
inline bool inside(const platform::Rect& inner, const platform::Rect& outer, double slack = 0.01) {
    return !inner.empty() && inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

// Whether two areas share any point, edges included.
inline bool meets(const platform::Rect& a, const platform::Rect& b) {
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

inline double middleY(const platform::Rect& r) { return r.y + r.height / 2; }

}  // namespace test

namespace platform {
// Failure messages print areas as x, y, width x height.
inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
}
}  // namespace platform
