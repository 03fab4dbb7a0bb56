#include "start_triangle.h"

#include "blame.h"
#include "runtime/arithmetic.h"

#include <array>

namespace rotasi {

namespace {

struct WindowPoint {
    float x;
    float y;
};

WindowPoint cornerAt(const Scene& scene, const PanelView& panel, Box xBox, Box yBox)
{
    const Point origin = scene.origin();
    const double x = boxNumber(panel, xBox);
    const double y = boxNumber(panel, yBox);
    return { blamingBox(xBox, [&] { return toSingle(checkedAdd(origin.x, x)); }),
        blamingBox(yBox, [&] { return toSingle(checkedSub(origin.y, y)); }) };
}

Line edge(const Line& style, WindowPoint from, WindowPoint to)
{
    Line made = style;
    made.x1 = from.x;
    made.y1 = from.y;
    made.x2 = to.x;
    made.y2 = to.y;
    return made;
}

} // namespace

Scene::Triangle startTriangle(const Scene& scene, const PanelView& panel)
{
    const WindowPoint a = cornerAt(scene, panel, Box::txt_ax, Box::txt_ay);
    const WindowPoint b = cornerAt(scene, panel, Box::txt_bx, Box::txt_by);
    const WindowPoint c = cornerAt(scene, panel, Box::txt_cx, Box::txt_cy);
    const Scene::Triangle now = scene.triangle();
    return { edge(now[0], a, b), edge(now[1], a, c), edge(now[2], b, c) };
}

} // namespace rotasi
