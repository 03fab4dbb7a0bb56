#include "scaling.h"

#include "blame.h"
#include "runtime/arithmetic.h"

namespace rotasi {

namespace {

void scaleEndpoint(const Scene& scene, const PanelView& panel, float& x, float& y)
{
    const float cx = scene.cartesianX(x);
    const float cy = scene.cartesianY(y);
    const float newX = blamingBox(Box::sx, [&] {
        const double fx = Val(panel.text(Box::sx));
        return toSingle(checkedAdd(checkedMul(cx, fx), scene.origin().x));
    });
    const float newY = blamingBox(Box::sy, [&] {
        const double fy = Val(panel.text(Box::sy));
        return toSingle(checkedSub(scene.origin().y, checkedMul(cy, fy)));
    });
    x = newX;
    y = newY;
}

} // namespace

void scale(Scene& scene, const PanelView& panel)
{
    Scene::Triangle edges = scene.triangle();
    for (Line& edge : edges) {
        scaleEndpoint(scene, panel, edge.x1, edge.y1);
        scaleEndpoint(scene, panel, edge.x2, edge.y2);
    }
    scene.setTriangle(edges);
}

Factors scaleFactors(const PanelView& panel)
{
    return { boxNumber(panel, Box::sx), boxNumber(panel, Box::sy) };
}

} // namespace rotasi
