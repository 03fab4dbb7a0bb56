#include "outline.h"

#include "runtime/arithmetic.h"
#include "scene/units.h"

#include <cmath>

namespace rotasi {

namespace {

Point windowPoint(const Point& corner, const Point& origin)
{
    return { origin.x + corner.x, origin.y - corner.y };
}

} // namespace

std::array<Line, 3> outlineLines(const Corners& target, const Point& origin)
{
    const auto edge = [&](std::size_t from, std::size_t to) {
        const Point a = windowPoint(target[from], origin);
        const Point b = windowPoint(target[to], origin);
        return Line { a.x, a.y, b.x, b.y, kOutlineColour, kOutlineWidth };
    };
    return { edge(0, 1), edge(0, 2), edge(1, 2) };
}

std::array<Point, 3> outlineLabels(const Corners& target, const Point& origin)
{
    std::array<Point, 3> places {};
    const double middleX = (double(target[0].x) + target[1].x + target[2].x) / 3;
    const double middleY = (double(target[0].y) + target[1].y + target[2].y) / 3;
    for (std::size_t corner = 0; corner < 3; ++corner) {
        double dx = target[corner].x - middleX;
        double dy = target[corner].y - middleY;
        const double length = hypotenuse(dx, dy);
        // A triangle shrunk to a point has no outward side: the labels go up and right.
        if (!(length > 0) || !std::isfinite(length)) {
            dx = 1;
            dy = 1;
        }
        const double scale = kOutlineLabelOffset * kTwipsPerPixel / hypotenuse(dx, dy);
        const Point at = windowPoint(target[corner], origin);
        places[corner]
            = { static_cast<float>(at.x + dx * scale), static_cast<float>(at.y - dy * scale) };
    }
    return places;
}

bool outlineLabelShown(const Point& label, double width, double height)
{
    const double reach = kOutlineLabelReach * kTwipsPerPixel;
    return label.x >= -reach && label.x <= width + reach && label.y >= -reach
        && label.y <= height + reach;
}

} // namespace rotasi
