#pragma once

#include "panel_view.h"
#include "scene/scene.h"

namespace rotasi {

// Dilates the triangle about P(a, b) (txt_pa, txt_pb, in twips) by the factor k in
// txt_faktor, which may be negative or zero: x' = a + k (x - a), y' = b + k (y - b). Each
// endpoint is stored as the nearest 32-bit float, as Skala does. A Failure changes nothing.
void dilate(Scene& scene, const PanelView& panel);

} // namespace rotasi
