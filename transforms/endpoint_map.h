#pragma once

#include "blame.h"
#include "runtime/arithmetic.h"
#include "scene/scene.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>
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

// A coordinate formed as a sum of parts, each from one box: one too far out to be drawn
// names the box of its largest part, the number the person would change. Within range it
// is left for the store to round.
struct Part {
    double value;
    Box box;
};
inline double drawnSum(std::initializer_list<Part> parts)
{
    double sum = 0;
    const Part* largest = parts.begin();
    for (const Part& part : parts) {
        sum = blamingBox(part.box, [&] { return checkedAdd(sum, part.value); });
        if (std::fabs(part.value) > std::fabs(largest->value)) largest = &part;
    }
    if (std::fabs(sum) > FLT_MAX)
        throw Failure(
            FailureKind::Overflow, "a result is too large for the drawing", boxName(largest->box));
    return sum;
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
