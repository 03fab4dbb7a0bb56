#include "scene.h"

#include "runtime/arithmetic.h"

#include <stdexcept>

namespace rotasi {

namespace {

constexpr Rgb kAxisRed { 255, 0, 0 };
constexpr Rgb kTriangleGreen { 0, 192, 0 };

// The five segments as designed: the axes, then the triangle's edges Line3 to Line5.
constexpr std::array<Line, 5> kDesignLines { {
    { 0, 2760, 7320, 2760, kAxisRed, 1 },
    { 3600, 120, 3600, 5640, kAxisRed, 1 },
    { 4440, 1440, 4440, 2520, kTriangleGreen, 2 },
    { 4440, 1440, 5520, 2520, kTriangleGreen, 2 },
    { 4440, 2520, 5520, 2520, kTriangleGreen, 2 },
} };

} // namespace

Scene::Scene()
    : lines_(kDesignLines)
    , start_ { kDesignLines[2], kDesignLines[3], kDesignLines[4] }
{
}

const Line& Scene::line(int number) const
{
    if (number < 1 || number > static_cast<int>(lines_.size()))
        throw std::out_of_range("no such line");
    return lines_[static_cast<std::size_t>(number - 1)];
}

Point Scene::origin() const
{
    return { lines_[1].x1, lines_[0].y1 };
}

float Scene::cartesianX(float x) const
{
    return singleSub(x, origin().x);
}

float Scene::cartesianY(float y) const
{
    return singleSub(origin().y, y);
}

Scene::Triangle Scene::triangle() const
{
    return { lines_[2], lines_[3], lines_[4] };
}

void Scene::setTriangle(const Triangle& triangle)
{
    for (std::size_t edge = 0; edge < triangle.size(); ++edge) {
        Line& line = lines_[edge + 2];
        line.x1 = triangle[edge].x1;
        line.y1 = triangle[edge].y1;
        line.x2 = triangle[edge].x2;
        line.y2 = triangle[edge].y2;
    }
}

void Scene::reset()
{
    setTriangle(start_);
}

void Scene::setStart(const Triangle& triangle)
{
    start_ = triangle;
    setTriangle(triangle);
}

bool Scene::hasDesignedStart() const
{
    for (std::size_t edge = 0; edge < start_.size(); ++edge) {
        const Line& now = start_[edge];
        const Line& designed = kDesignLines[edge + 2];
        if (now.x1 != designed.x1 || now.y1 != designed.y1 || now.x2 != designed.x2
            || now.y2 != designed.y2)
            return false;
    }
    return true;
}

} // namespace rotasi
