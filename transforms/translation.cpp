#include "translation.h"

#include "blame.h"
#include "runtime/arithmetic.h"
#include "runtime/number_text.h"

namespace rotasi {

namespace {

constexpr double kTwipsPerUnit = 100.0;

double twipsOf(double amount)
{
    return checkedMul(amount, kTwipsPerUnit);
}

float moved(float coordinate, double amount)
{
    return toSingle(checkedAdd(twipsOf(amount), coordinate));
}

double xAmount(const PanelView& panel)
{
    return Val(panel.text(Box::trx));
}

// The y amount makes a round trip through text, as the handler always has.
double yAmountBack(double yAmount)
{
    return Val(numberText(yAmount));
}

} // namespace

void translate(Scene& scene, const PanelView& panel)
{
    const double yAmount = -boxNumber(panel, Box::try_);
    // trx is read anew for every coordinate, and the y amount's trip through text is
    // made anew for every coordinate, as the handler always has.
    const auto movedX
        = [&](float x) { return blamingBox(Box::trx, [&] { return moved(x, xAmount(panel)); }); };
    const auto movedY = [&](float y) {
        return blamingBox(Box::try_, [&] { return moved(y, yAmountBack(yAmount)); });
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

Shift translationShift(const PanelView& panel)
{
    const double yAmount = -boxNumber(panel, Box::try_);
    const double right = blamingBox(Box::trx, [&] { return twipsOf(xAmount(panel)); });
    const double down = blamingBox(Box::try_, [&] { return twipsOf(yAmountBack(yAmount)); });
    return { right, down };
}

} // namespace rotasi
