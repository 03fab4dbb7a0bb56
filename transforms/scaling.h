#pragma once

#include "panel_view.h"
#include "scene/scene.h"

namespace rotasi {

// Scales the triangle about the origin: Cartesian x by sx, Cartesian y by sy.
// All twelve endpoints are formed before any is written: a Failure changes nothing.
void scale(Scene& scene, const PanelView& panel);

// The factors a click of Skala scales by. A number that cannot be read throws a Failure
// naming its box.
Factors scaleFactors(const PanelView& panel);

} // namespace rotasi
