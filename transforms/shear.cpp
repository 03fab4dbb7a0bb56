#include "shear.h"

#include "runtime/arithmetic.h"
#include "runtime/val.h"

namespace rotasi {

namespace {

// Both new coordinates come from the old cx and cy.
void shearEndpoint(
    const Scene& scene, const PanelView& panel, float cx, float cy, float& x, float& y)
{
    const double shx = Val(panel.text(Box::txt_shx));
    const double shy = Val(panel.text(Box::txt_shy));
    const double shearedX = checkedAdd(cx, checkedMul(shx, cy));
    const double shearedY = checkedAdd(checkedMul(shy, cx), cy);
    const Point origin = scene.origin();
    x = toSingle(Round(checkedAdd(origin.x, shearedX)));
    y = toSingle(Round(checkedSub(origin.y, shearedY)));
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

} // namespace rotasi
