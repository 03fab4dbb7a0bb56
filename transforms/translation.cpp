#include "translation.h"

#include "blame.h"
#include "runtime/arithmetic.h"
#include "runtime/number_text.h"

namespace rotasi {

namespace {

constexpr double kTwipsPerUnit = 100.0;

float moved(float coordinate, double amount)
{
    return toSingle(checkedAdd(checkedMul(amount, kTwipsPerUnit), coordinate));
}

} // namespace

void translate(Scene& scene, const PanelView& panel)
{
    const double yAmount = -boxNumber(panel, Box::try_);
    // The y amount makes a round trip through text for every coordinate, and trx is
    // read anew each time, as the handler always has.
    const auto movedX = [&](float x) {
        return blamingBox(Box::trx, [&] { return moved(x, Val(panel.text(Box::trx))); });
    };
    const auto movedY = [&](float y) {
        return blamingBox(Box::try_, [&] { return moved(y, Val(numberText(yAmount))); });
    };

    Scene::Triangle edges = scene.triangle();
    for (Line& edge : edges) {
        edge.x1 = movedX(edge.x1);
        edge.x2 = movedX(edge.x2);
        edge.y1 = movedY(edge.y1);
        edge.y2 = movedY(edge.y2);
    }
    scene.setTriangle(edges);
}

} // namespace rotasi
