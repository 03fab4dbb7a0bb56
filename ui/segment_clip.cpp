#include "segment_clip.h"

namespace rotasi {

// Liang-Barsky: the segment is p(t) = start + t * delta for t in [0, 1]; each edge of
// the box narrows the range of t that stays inside.
std::optional<Segment> clipSegment(Segment segment, Box2 box)
{
    const double dx = segment.x2 - segment.x1;
    const double dy = segment.y2 - segment.y1;
    double enter = 0.0;
    double leave = 1.0;

    const auto narrow = [&](double p, double q) {
        if (p == 0.0) return q >= 0.0; // parallel to this edge: inside it or not at all
        const double t = q / p;
        if (p < 0.0) {
            if (t > leave) return false;
            if (t > enter) enter = t;
        } else {
            if (t < enter) return false;
            if (t < leave) leave = t;
        }
        return true;
    };

    if (!narrow(-dx, segment.x1 - box.left) || !narrow(dx, box.right - segment.x1)
        || !narrow(-dy, segment.y1 - box.top) || !narrow(dy, box.bottom - segment.y1))
        return std::nullopt;

    Segment clipped = segment;
    if (leave < 1.0) {
        clipped.x2 = segment.x1 + leave * dx;
        clipped.y2 = segment.y1 + leave * dy;
    }
    if (enter > 0.0) {
        clipped.x1 = segment.x1 + enter * dx;
        clipped.y1 = segment.y1 + enter * dy;
    }
    return clipped;
}

} // namespace rotasi
