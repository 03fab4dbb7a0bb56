#pragma once

#include "panel_view.h"
#include "scene/scene.h"

namespace rotasi {

// Mirrors the triangle about the X axis (Option1) or the Y axis (Option2); with
// neither selected nothing changes.
// All endpoints are formed before any is written: a Failure changes nothing.
void reflect(Scene& scene, const PanelView& panel);

} // namespace rotasi
