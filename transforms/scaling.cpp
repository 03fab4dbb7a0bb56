#include "scaling.h"

#include "runtime/arithmetic.h"
#include "runtime/val.h"

namespace rotasi {

namespace {

void scaleEndpoint(const Scene& scene, const PanelView& panel, float& x, float& y)
{
    const float cx = scene.cartesianX(x);
    const float cy = scene.cartesianY(y);
    const double fx = Val(panel.text(Box::sx));
    const float newX = toSingle(checkedAdd(checkedMul(cx, fx), scene.origin().x));
    const double fy = Val(panel.text(Box::sy));
    const float newY = toSingle(checkedSub(scene.origin().y, checkedMul(cy, fy)));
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

} // namespace rotasi
