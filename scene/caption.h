#pragma once

#include "scene.h"

#include <string>

namespace rotasi {

// The caption set when the window loads: origin y, a comma, origin x ("2760,3600").
std::string startupCaption(const Scene& scene);

// The read-out for the pointer at window point (x, y) in twips: the window
// coordinates followed by the Cartesian ones.
std::string pointerCaption(const Scene& scene, float x, float y);

} // namespace rotasi
