#pragma once

#include "endpoint_map.h"
#include "panel_view.h"
#include "scene/scene.h"

namespace rotasi {

// The reflections of the second panel. Each stores the nearest 32-bit float, as Refleksi
// does, and a Failure changes nothing.
// In the line y = x, and in the line y = -x: no box is read.
void mirrorInYEqualsX(Scene& scene, const PanelView& panel);
void mirrorInYEqualsMinusX(Scene& scene, const PanelView& panel);
// In the line x = h (txt_h), and in the line y = k (txt_k), in twips.
void mirrorInVertical(Scene& scene, const PanelView& panel);
void mirrorInHorizontal(Scene& scene, const PanelView& panel);
// In the point P(a, b) (txt_pa, txt_pb), in twips: a half-turn about P.
void mirrorInPoint(Scene& scene, const PanelView& panel);

// The centre P(a, b) the second panel's rows share, read with Val; a number that cannot be
// read names its box.
Planar centreOf(const PanelView& panel);

} // namespace rotasi
