#pragma once

#include "scene.h"

#include <array>
#include <string>

namespace rotasi {

// The caption set when the window loads: origin y, a comma, origin x ("2760,3600").
std::string startupCaption(const Scene& scene);

// The read-out for the pointer at window point (x, y) in twips: the window
// coordinates followed by the Cartesian ones.
std::string pointerCaption(const Scene& scene, float x, float y);

// The triangle's vertices in Cartesian twips, as the read-out counts them: the top
// (Line3 X1, Y1), the right-angle corner (Line3 X2, Y2) and the far corner (Line4 X2, Y2).
std::array<Point, 3> triangleVertices(const Scene& scene);

} // namespace rotasi
