#pragma once

#include <optional>

namespace rotasi {

struct Segment {
    double x1, y1, x2, y2;
};

struct Box2 {
    double left, top, right, bottom;
};

// The part of a segment inside the box, or nothing when it misses the box. Works in
// double precision so that endpoints anywhere in the 32-bit float range clip exactly
// before the painter sees them.
std::optional<Segment> clipSegment(Segment segment, Box2 box);

} // namespace rotasi
