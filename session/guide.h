#pragma once

#include "record/step.h"
#include "scene/scene.h"

#include <optional>

namespace rotasi {

// What the last step of the second panel shows on the drawing, in window twips: the mirror
// line of a reflection in a line, long enough to cross any drawing (a front end clips it
// as it clips the axes, with shownPart), or the centre P of a reflection in a point, a
// rotation about a point or a dilation. Drawn in kGuideColour.
struct Guide {
    std::optional<Line> line;
    std::optional<Point> centre;
};

// The guide a step leaves; nothing for the designed operations.
std::optional<Guide> guideOf(const Step& step, const Scene& scene);

} // namespace rotasi
