#include "shear.h"

#include "blame.h"
#include "runtime/arithmetic.h"

namespace rotasi {

namespace {

// Both new coordinates come from the old cx and cy, and both factors are read before
// either coordinate is formed, so a factor too large to read is blamed before a result
// too large to keep.
void shearEndpoint(
    const Scene& scene, const PanelView& panel, float cx, float cy, float& x, float& y)
{
    const Point origin = scene.origin();
    const Factors factors = shearFactors(panel);
    const double shx = factors.x;
    const double shy = factors.y;
    const float newX = blamingBox(Box::txt_shx,
        [&] { return toSingle(Round(checkedAdd(origin.x, checkedAdd(cx, checkedMul(shx, cy))))); });
    const float newY = blamingBox(Box::txt_shy,
        [&] { return toSingle(Round(checkedSub(origin.y, checkedAdd(checkedMul(shy, cx), cy)))); });
    x = newX;
    y = newY;
}

} // namespace

void shear(Scene& scene, const PanelView& panel)
{
    Scene::Triangle edges = scene.triangle();
    for (Line& edge : edges) {
        const float cx1 = scene.cartesianX(edge.x1);
        const float cy1 = scene.cartesianY(edge.y1);
        const float cx2 = scene.cartesianX(edge.x2);
        const float cy2 = scene.cartesianY(edge.y2);
        shearEndpoint(scene, panel, cx1, cy1, edge.x1, edge.y1);
        shearEndpoint(scene, panel, cx2, cy2, edge.x2, edge.y2);
    }
    scene.setTriangle(edges);
}

Factors shearFactors(const PanelView& panel)
{
    return { boxNumber(panel, Box::txt_shx), boxNumber(panel, Box::txt_shy) };
}

} // namespace rotasi
