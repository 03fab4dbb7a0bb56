#pragma once

#include "panel_view.h"
#include "scene/scene.h"

namespace rotasi {

// Shears the triangle about the origin: (cx, cy) goes to (cx + shx*cy, shy*cx + cy),
// with shx from txt_shx and shy from txt_shy, and every endpoint lands on whole twips.
// All twelve endpoints are formed before any is written: a Failure changes nothing.
void shear(Scene& scene, const PanelView& panel);

// shx and shy as a click of shear reads them. A number that cannot be read throws a
// Failure naming its box.
Factors shearFactors(const PanelView& panel);

} // namespace rotasi
