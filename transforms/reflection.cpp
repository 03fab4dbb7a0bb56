#include "reflection.h"

#include "runtime/arithmetic.h"

namespace rotasi {

namespace {

// The doubled distance to the mirror line is held in 32 bits, as is the new coordinate.
float mirroredY(const Scene& scene, float y)
{
    const float doubled = singleMul(2.0f, singleSub(scene.origin().y, y));
    return singleAdd(y, doubled);
}

float mirroredX(const Scene& scene, float x)
{
    const float doubled = singleMul(2.0f, singleSub(x, scene.origin().x));
    return singleSub(x, doubled);
}

} // namespace

void reflect(Scene& scene, const PanelView& panel)
{
    Scene::Triangle edges = scene.triangle();
    for (Line& edge : edges) {
        if (panel.isSelected(Option::Option1)) {
            edge.y1 = mirroredY(scene, edge.y1);
            edge.y2 = mirroredY(scene, edge.y2);
        }
        if (panel.isSelected(Option::Option2)) {
            edge.x1 = mirroredX(scene, edge.x1);
            edge.x2 = mirroredX(scene, edge.x2);
        }
    }
    scene.setTriangle(edges);
}

} // namespace rotasi
