#pragma once

#include "panel_view.h"
#include "scene/scene.h"

namespace rotasi {

// Turns the triangle about the origin by txt_sudut degrees, counter-clockwise on screen
// for a positive angle, and puts every endpoint on whole twips.
// All twelve endpoints are formed before any is written: a Failure changes nothing.
void rotate(Scene& scene, const PanelView& panel);

// The cosine and sine of the angle a click of Rotasi turns by, worked out as the handler
// works them out. A number that cannot be used throws a Failure naming txt_sudut.
struct Turn {
    double cosine;
    double sine;
};
Turn rotationTurn(const PanelView& panel);
// The same for any angle in degrees, with the same true pi: every rotation turns this way.
Turn turnOfDegrees(double degrees);

} // namespace rotasi
