#include "translation.h"

#include "runtime/arithmetic.h"
#include "runtime/number_text.h"
#include "runtime/val.h"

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
    const double yAmount = -Val(panel.text(Box::try_));
    // The y amount makes a round trip through text for every coordinate, and trx is
    // read anew each time, as the handler always has.
    const auto xAmount = [&] { return Val(panel.text(Box::trx)); };
    const auto yAmountAgain = [&] { return Val(numberText(yAmount)); };

    Scene::Triangle edges = scene.triangle();
    for (Line& edge : edges) {
        edge.x1 = moved(edge.x1, xAmount());
        edge.x2 = moved(edge.x2, xAmount());
        edge.y1 = moved(edge.y1, yAmountAgain());
        edge.y2 = moved(edge.y2, yAmountAgain());
    }
    scene.setTriangle(edges);
}

} // namespace rotasi
