#pragma once

#include "blame.h"
#include "runtime/arithmetic.h"
#include "scene/scene.h"

#include <optional>

namespace rotasi {

// A point of the plane in Cartesian twips, y upward, as an operation forms it.
struct Planar {
    double x = 0;
    double y = 0;
};

// How an operation stores a new endpoint: as the nearest 32-bit float (as Refleksi and
// Skala do), or rounded to whole twips first (as Rotasi and shear do).
enum class Store { NearestSingle, WholeTwips };

// Runs `step`, naming `box` on a failure that names none yet; with no box, as it is.
template <typename Step> auto blamingMaybe(std::optional<Box> box, Step&& step) -> decltype(step())
{
    return box ? blamingBox(*box, std::forward<Step>(step)) : step();
}

// Takes every endpoint of the triangle through `move` (Cartesian twips in and out) and
// stores it as `store` says. The new window x is blamed on `xBox`, the new y on `yBox`:
// the box whose number a failure there comes from. All endpoints are formed before any is
// written, so a Failure changes nothing.
template <typename Move>
void moveEndpoints(
    Scene& scene, Store store, std::optional<Box> xBox, std::optional<Box> yBox, Move&& move)
{
    const Point origin = scene.origin();
    const auto stored
        = [&](double value) { return toSingle(store == Store::WholeTwips ? Round(value) : value); };
    const auto place = [&](float& x, float& y) {
        const Planar to = move(Planar { scene.cartesianX(x), scene.cartesianY(y) });
        const float newX = blamingMaybe(xBox, [&] { return stored(checkedAdd(origin.x, to.x)); });
        const float newY = blamingMaybe(yBox, [&] { return stored(checkedSub(origin.y, to.y)); });
        x = newX;
        y = newY;
    };
    Scene::Triangle edges = scene.triangle();
    for (Line& edge : edges) {
        place(edge.x1, edge.y1);
        place(edge.x2, edge.y2);
    }
    scene.setTriangle(edges);
}

} // namespace rotasi
