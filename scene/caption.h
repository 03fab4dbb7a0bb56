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

// Where the read-out puts a pointer that a front end finds `pixels` logical pixels from the
// client area's edge, in twips. The window was designed for whole pixels, 15 twips each:
// a position between two pixels (a scaled screen, a page zoomed, shown smaller or
// scrolled by a fraction) reads as the nearest pixel, a half as the one after it, as Qt
// rounds a mouse event's whole position.
float pointerTwips(double pixels);

// The triangle's corners in Cartesian twips, counted as the read-out counts a pointer:
// the top vertex (Line3 X1, Y1), the right-angle corner (Line3 X2, Y2) and the far corner
// (Line4 X2, Y2). At start (840, 1320), (840, 240), (1920, 240).
std::array<Point, 3> triangleVertices(const Scene& scene);

} // namespace rotasi
