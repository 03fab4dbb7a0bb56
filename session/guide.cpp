#include "guide.h"

#include "form/design.h"

#include <algorithm>
#include <cfloat>

namespace rotasi {

namespace {

// Far enough beyond any drawing for a line through a point of it to cross it whole.
constexpr double kReach = 1e6;

float endpoint(double value)
{
    return static_cast<float>(std::clamp(value, double(-FLT_MAX), double(FLT_MAX)));
}

// The line through the window point (x, y) along (dx, dy), reaching kReach each way.
Guide lineThrough(double x, double y, double dx, double dy)
{
    Line line { endpoint(x - kReach * dx), endpoint(y - kReach * dy), endpoint(x + kReach * dx),
        endpoint(y + kReach * dy), kGuideColour, 1 };
    return { line, std::nullopt };
}

Guide centreAt(const Point& origin, double a, double b)
{
    return { std::nullopt, Point { endpoint(origin.x + a), endpoint(origin.y - b) } };
}

double numberAt(const Step& step, std::size_t index)
{
    return index < step.numbers.size() ? step.numbers[index] : 0.0;
}

} // namespace

std::optional<Guide> guideOf(const Step& step, const Scene& scene)
{
    const Point origin = scene.origin();
    // Window y runs down: the Cartesian direction (1, 1) is (1, -1) on the window.
    switch (step.command) {
    case Command::MirrorYX:
        return lineThrough(origin.x, origin.y, 1, -1);
    case Command::MirrorYMinusX:
        return lineThrough(origin.x, origin.y, 1, 1);
    case Command::MirrorX:
        return lineThrough(origin.x + numberAt(step, 0), origin.y, 0, 1);
    case Command::MirrorY:
        return lineThrough(origin.x, origin.y - numberAt(step, 0), 1, 0);
    case Command::MirrorPoint:
        return centreAt(origin, numberAt(step, 0), numberAt(step, 1));
    case Command::RotateAbout:
    case Command::Dilate:
        return centreAt(origin, numberAt(step, 1), numberAt(step, 2));
    default:
        return std::nullopt;
    }
}

} // namespace rotasi
