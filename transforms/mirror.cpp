#include "mirror.h"

namespace rotasi {

namespace {

// 2 h - x: where x lands mirrored in the line through h, blamed on h's box.
double mirrored(double coordinate, double line, Box box)
{
    return blamingBox(box, [&] { return checkedSub(checkedMul(2.0, line), coordinate); });
}

} // namespace

void mirrorInYEqualsX(Scene& scene, const PanelView&)
{
    moveEndpoints(scene, Store::NearestSingle, std::nullopt, std::nullopt, [](Planar p) {
        return Planar { p.y, p.x };
    });
}

void mirrorInYEqualsMinusX(Scene& scene, const PanelView&)
{
    moveEndpoints(scene, Store::NearestSingle, std::nullopt, std::nullopt, [](Planar p) {
        return Planar { -p.y, -p.x };
    });
}

void mirrorInVertical(Scene& scene, const PanelView& panel)
{
    const double h = boxNumber(panel, Box::txt_h);
    moveEndpoints(scene, Store::NearestSingle, Box::txt_h, std::nullopt, [&](Planar p) {
        return Planar { mirrored(p.x, h, Box::txt_h), p.y };
    });
}

void mirrorInHorizontal(Scene& scene, const PanelView& panel)
{
    const double k = boxNumber(panel, Box::txt_k);
    moveEndpoints(scene, Store::NearestSingle, std::nullopt, Box::txt_k, [&](Planar p) {
        return Planar { p.x, mirrored(p.y, k, Box::txt_k) };
    });
}

void mirrorInPoint(Scene& scene, const PanelView& panel)
{
    const Planar centre = centreOf(panel);
    moveEndpoints(scene, Store::NearestSingle, Box::txt_pa, Box::txt_pb, [&](Planar p) {
        return Planar { mirrored(p.x, centre.x, Box::txt_pa),
            mirrored(p.y, centre.y, Box::txt_pb) };
    });
}

Planar centreOf(const PanelView& panel)
{
    return { boxNumber(panel, Box::txt_pa), boxNumber(panel, Box::txt_pb) };
}

} // namespace rotasi
