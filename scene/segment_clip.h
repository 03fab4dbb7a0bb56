#pragma once

#include "line.h"

#include <optional>

namespace rotasi {

struct Segment {
    double x1, y1, x2, y2;
};

struct Box2 {
    double left, top, right, bottom;
};

// The part of a segment inside the box, or nothing when it misses the box. Endpoints are
// 32-bit values anywhere in their range (stored in doubles); the box is small. Where the
// segment is cut, the new endpoint is worked out so that no precision is lost to the
// size of the far endpoints.
std::optional<Segment> clipSegment(Segment segment, Box2 box);

// The part of a scene line that can show on a surface of the given size in twips: the
// line clipped to the surface grown by its pen on every side, so that a pen straddling
// an edge is still drawn. Every front end draws what this leaves, in twips.
std::optional<Segment> shownPart(const Line& line, double surfaceWidth, double surfaceHeight);

} // namespace rotasi
