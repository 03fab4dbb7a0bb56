#pragma once

#include "transforms/panel_view.h"

#include <span>

namespace rotasi {

class PanelView;
class Scene;

// The window's command buttons, in the order the page numbers them.
enum class Command { Translasi, Skala, Refleksi, Rotasi, Shear, Reset };

// Runs a command button's handler on the scene, reading the panel as it is now. A Failure
// leaves what the handler wrote so far; the front ends keep the triangle from before.
void runCommand(Command command, Scene& scene, const PanelView& panel);

// The text boxes a command button's handler reads, in its row of the panel.
std::span<const Box> commandBoxes(Command command);

} // namespace rotasi
