#pragma once

#include "affine.h"
#include "form/command.h"
#include "scene/scene.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace rotasi {

// The triangle's corners in Cartesian twips exactly as drawn: A, the top vertex; B, the
// right-angle corner; C, the far one. Each name follows its vertex wherever it moves.
using Corners = std::array<Point, 3>;

// The running composition of the maps since the start or the last resset: the map that
// takes `base`, the corners then, to where the maps, unrounded, would have taken them.
struct Composition {
    Affine map;
    Corners base {};
    // How many steps it composes.
    std::size_t steps = 0;
};

// One click that went through, as the record keeps it.
struct Step {
    Command command = Command::Reset;
    // The numbers as Val read them, in the order of the row's boxes (commandBoxes; none for
    // Refleksi, resset and the reflections in y = x and y = -x), and for Refleksi the
    // option selected, if any.
    std::vector<double> numbers;
    std::optional<Option> axis;
    // The endpoints before and after, bit for bit: undo and redo put these back.
    Scene::Triangle before {};
    Scene::Triangle after {};
    Corners cornersBefore {};
    Corners cornersAfter {};
    // The map the click applied, unrounded: for a resset, none (the identity).
    Affine map;
    // The composition once this step is done.
    Composition composition;
};

} // namespace rotasi
