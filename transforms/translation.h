#pragma once

#include "panel_view.h"
#include "scene/scene.h"

namespace rotasi {

// Moves the triangle by trx units right and try units up, 100 twips to the unit.
// All twelve endpoints are formed before any is written: a Failure changes nothing.
void translate(Scene& scene, const PanelView& panel);

} // namespace rotasi
