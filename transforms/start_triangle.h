#pragma once

#include "panel_view.h"
#include "scene/scene.h"

namespace rotasi {

// The triangle through the corners A (txt_ax, txt_ay), B and C typed in Cartesian twips:
// Line3 from A to B, Line4 from A to C and Line5 from B to C, as the designed triangle's
// edges run, each endpoint the nearest 32-bit float. Any three points will do, three on a
// line too. A number that cannot be read or kept names its box.
Scene::Triangle startTriangle(const Scene& scene, const PanelView& panel);

} // namespace rotasi
