#pragma once

#include "panel_view.h"
#include "scene/scene.h"

namespace rotasi {

// Moves the triangle by trx units right and try units up, 100 twips to the unit.
// All twelve endpoints are formed before any is written: a Failure changes nothing.
void translate(Scene& scene, const PanelView& panel);

// How far a click moves every endpoint, in window twips, worked out as the handler works
// it out: right by 100 x trx, down by 100 x the y amount after its round trip through
// text (so up by try). A number that cannot be used throws a Failure naming its box.
struct Shift {
    double right;
    double down;
};
Shift translationShift(const PanelView& panel);

} // namespace rotasi
