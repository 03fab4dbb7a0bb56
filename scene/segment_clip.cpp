#include "segment_clip.h"

#include "units.h"

#include <algorithm>

namespace rotasi {

namespace {

enum class Edge { None, Left, Right, Top, Bottom };

struct Point {
    double x, y;
};

// Where the segment's line crosses the line of a box edge. Written as a cross product
// so that endpoints far out do not swamp the result: with 32-bit endpoints each product
// is exact in a double, and the one rounding of their difference is relative to the
// small result.
double crossingY(const Segment& s, double x)
{
    return (s.y1 * s.x2 - s.x1 * s.y2 + x * (s.y2 - s.y1)) / (s.x2 - s.x1);
}

double crossingX(const Segment& s, double y)
{
    return (s.x1 * s.y2 - s.y1 * s.x2 + y * (s.x2 - s.x1)) / (s.y2 - s.y1);
}

// The point where the segment crosses the given edge. Near a corner the choice of edge
// can be off by a rounding; a crossing beyond the edge's ends then lies on the
// neighbouring edge, and is taken there.
Point crossing(const Segment& s, Edge edge, const Box2& box)
{
    if (edge == Edge::Left || edge == Edge::Right) {
        const double x = edge == Edge::Left ? box.left : box.right;
        const double y = crossingY(s, x);
        if ((y < box.top || y > box.bottom) && s.y1 != s.y2) {
            const double corner = y < box.top ? box.top : box.bottom;
            return { std::clamp(crossingX(s, corner), box.left, box.right), corner };
        }
        return { x, std::clamp(y, box.top, box.bottom) };
    }
    const double y = edge == Edge::Top ? box.top : box.bottom;
    const double x = crossingX(s, y);
    if ((x < box.left || x > box.right) && s.x1 != s.x2) {
        const double corner = x < box.left ? box.left : box.right;
        return { corner, std::clamp(crossingY(s, corner), box.top, box.bottom) };
    }
    return { std::clamp(x, box.left, box.right), y };
}

} // namespace

// Liang-Barsky: the segment is p(t) = start + t * delta for t in [0, 1]; each edge of the
// box narrows the range of t that stays inside, and remembers which edge cut it.
std::optional<Segment> clipSegment(Segment segment, Box2 box)
{
    const double dx = segment.x2 - segment.x1;
    const double dy = segment.y2 - segment.y1;
    double enter = 0.0;
    double leave = 1.0;
    Edge enterEdge = Edge::None;
    Edge leaveEdge = Edge::None;

    const auto narrow = [&](double p, double q, Edge edge) {
        if (p == 0.0) return q >= 0.0; // parallel to this edge: inside it or not at all
        const double t = q / p;
        if (p < 0.0) {
            if (t > leave) return false;
            if (t > enter) {
                enter = t;
                enterEdge = edge;
            }
        } else {
            if (t < enter) return false;
            if (t < leave) {
                leave = t;
                leaveEdge = edge;
            }
        }
        return true;
    };

    if (!narrow(-dx, segment.x1 - box.left, Edge::Left)
        || !narrow(dx, box.right - segment.x1, Edge::Right)
        || !narrow(-dy, segment.y1 - box.top, Edge::Top)
        || !narrow(dy, box.bottom - segment.y1, Edge::Bottom))
        return std::nullopt;

    Segment clipped = segment;
    if (enterEdge != Edge::None) {
        const Point start = crossing(segment, enterEdge, box);
        clipped.x1 = start.x;
        clipped.y1 = start.y;
    }
    if (leaveEdge != Edge::None) {
        const Point end = crossing(segment, leaveEdge, box);
        clipped.x2 = end.x;
        clipped.y2 = end.y;
    }
    return clipped;
}

std::optional<Segment> shownPart(const Line& line, double surfaceWidth, double surfaceHeight)
{
    // Clipped in twips, where the endpoints are still exact 32-bit values.
    const double margin = (line.borderWidth + 1.0) * kTwipsPerPixel;
    const Box2 visible { -margin, -margin, surfaceWidth + margin, surfaceHeight + margin };
    return clipSegment({ line.x1, line.y1, line.x2, line.y2 }, visible);
}

} // namespace rotasi
