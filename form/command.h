#pragma once

#include "transforms/panel_view.h"

#include <span>

namespace rotasi {

class PanelView;
class Scene;

// The command buttons, in the order the page numbers them: the designed window's six, then
// the second panel's: the reflections in y = x, y = -x, x = h, y = k and in a point, the
// rotation about a point, the dilation, the matrix and its inverse, and the start triangle.
enum class Command {
    Translasi,
    Skala,
    Refleksi,
    Rotasi,
    Shear,
    Reset,
    MirrorYX,
    MirrorYMinusX,
    MirrorX,
    MirrorY,
    MirrorPoint,
    RotateAbout,
    Dilate,
    Matrix,
    Inverse,
    Start,
};
inline constexpr std::size_t kCommandCount = 16;

// Whether a command is a step the record keeps (every one but Start, which begins the
// record anew), and whether it leaves a guide drawn: a mirror line or a centre.
constexpr bool isStep(Command command) noexcept
{
    return command != Command::Start;
}

// Runs a command button's handler on the scene, reading the panel as it is now. A Failure
// leaves what the handler wrote so far; the front ends keep the triangle from before.
void runCommand(Command command, Scene& scene, const PanelView& panel);

// The text boxes a command button's handler reads, in its row of the panel.
std::span<const Box> commandBoxes(Command command);

} // namespace rotasi
