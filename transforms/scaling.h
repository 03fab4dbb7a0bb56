#pragma once

#include "panel_view.h"
#include "scene/scene.h"

namespace rotasi {

// Scales the triangle about the origin: Cartesian x by sx, Cartesian y by sy.
// All twelve endpoints are formed before any is written: a Failure changes nothing.
void scale(Scene& scene, const PanelView& panel);

} // namespace rotasi
