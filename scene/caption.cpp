#include "caption.h"

#include "runtime/number_text.h"

namespace rotasi {

std::string startupCaption(const Scene& scene)
{
    const Point origin = scene.origin();
    return numberText(origin.y) + "," + numberText(origin.x);
}

std::string pointerCaption(const Scene& scene, float x, float y)
{
    const float cx = scene.cartesianX(x);
    const float cy = scene.cartesianY(y);
    return "KoordinaT Form = " + numberText(x) + "," + numberText(y)
        + " ------ Koordinat Kartesius = " + numberText(cx) + "," + numberText(cy);
}

std::array<Point, 3> triangleVertices(const Scene& scene)
{
    const Scene::Triangle edges = scene.triangle();
    const auto cartesian = [&](float x, float y) {
        return Point { scene.cartesianX(x), scene.cartesianY(y) };
    };
    return { cartesian(edges[0].x1, edges[0].y1), cartesian(edges[0].x2, edges[0].y2),
        cartesian(edges[1].x2, edges[1].y2) };
}

} // namespace rotasi
