#include "rotation.h"

#include "blame.h"
#include "runtime/arithmetic.h"

#include <cmath>
#include <numbers>

namespace rotasi {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

void turnEndpoint(const Scene& scene, Turn turn, float& x, float& y)
{
    const float cx = scene.cartesianX(x);
    const float cy = scene.cartesianY(y);
    const double turnedX = checkedSub(checkedMul(cx, turn.cosine), checkedMul(cy, turn.sine));
    const double turnedY = checkedAdd(checkedMul(cx, turn.sine), checkedMul(cy, turn.cosine));
    const Point origin = scene.origin();
    x = toSingle(Round(checkedAdd(origin.x, turnedX)));
    y = toSingle(Round(checkedSub(origin.y, turnedY)));
}

Turn turnOf(const PanelView& panel)
{
    return turnOfDegrees(Val(panel.text(Box::txt_sudut)));
}

Scene::Triangle turned(const Scene& scene, const PanelView& panel)
{
    const Turn turn = turnOf(panel);
    Scene::Triangle edges = scene.triangle();
    for (Line& edge : edges) {
        turnEndpoint(scene, turn, edge.x1, edge.y1);
        turnEndpoint(scene, turn, edge.x2, edge.y2);
    }
    return edges;
}

} // namespace

Turn turnOfDegrees(double degrees)
{
    const double radians = checkedMul(degrees, kRadiansPerDegree);
    return { checked(std::cos(radians)), checked(std::sin(radians)) };
}

void rotate(Scene& scene, const PanelView& panel)
{
    // Every step depends on the angle, the one number this row reads.
    scene.setTriangle(blamingBox(Box::txt_sudut, [&] { return turned(scene, panel); }));
}

Turn rotationTurn(const PanelView& panel)
{
    return blamingBox(Box::txt_sudut, [&] { return turnOf(panel); });
}

} // namespace rotasi
