#include "caption.h"

#include "runtime/number_text.h"
#include "units.h"

#include <cmath>

namespace rotasi {

std::string startupCaption(const Scene& scene)
{
    const Point origin = scene.origin();
    return numberText(origin.y) + "," + numberText(origin.x);
}

std::array<Point, 3> triangleVertices(const Scene& scene)
{
    const auto cartesian = [&](float x, float y) {
        return Point { scene.cartesianX(x), scene.cartesianY(y) };
    };
    const Line& line3 = scene.line(3);
    const Line& line4 = scene.line(4);
    return { cartesian(line3.x1, line3.y1), cartesian(line3.x2, line3.y2),
        cartesian(line4.x2, line4.y2) };
}

std::string pointerCaption(const Scene& scene, float x, float y)
{
    const float cx = scene.cartesianX(x);
    const float cy = scene.cartesianY(y);
    return "KoordinaT Form = " + numberText(x) + "," + numberText(y)
        + " ------ Koordinat Kartesius = " + numberText(cx) + "," + numberText(cy);
}

float pointerTwips(double pixels)
{
    // The fraction apart from the whole: floor(pixels + 0.5) would round the largest
    // double below a half up.
    const double whole = std::floor(pixels);
    const double nearest = pixels - whole < 0.5 ? whole : whole + 1;
    return static_cast<float>(nearest * kTwipsPerPixel);
}

} // namespace rotasi
