#pragma once

#include "panel_view.h"
#include "rotation.h"
#include "scene/scene.h"

namespace rotasi {

// Turns the triangle about P(a, b) (txt_pa, txt_pb, in twips) by txt_sudut_p degrees,
// counter-clockwise for a positive angle, with the same true pi as Rotasi, and puts every
// endpoint on whole twips as Rotasi does. A Failure changes nothing.
void turnAbout(Scene& scene, const PanelView& panel);

// The cosine and sine a click turns by; an angle that cannot be read names txt_sudut_p.
Turn turnAboutTurn(const PanelView& panel);

} // namespace rotasi
