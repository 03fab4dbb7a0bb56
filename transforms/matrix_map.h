#pragma once

#include "panel_view.h"
#include "scene/scene.h"

#include <array>

namespace rotasi {

// The matrix [a b; c d] and the vector (e, f) of the second panel's matrix row, as Val
// reads them from txt_ma to txt_mf; a number that cannot be read names its box.
using MatrixEntries = std::array<double, 6>;
MatrixEntries matrixEntries(const PanelView& panel);

// x' = a x + b y + e, y' = c x + d y + f, every endpoint on whole twips as Rotasi and
// shear do. A Failure changes nothing.
void applyMatrix(Scene& scene, const PanelView& panel);

// The inverse of that map, for the pre-image: x = (d (x' - e) - b (y' - f)) / det and
// y = (a (y' - f) - c (x' - e)) / det, with det = a d - b c, on whole twips. A matrix whose
// determinant is 0 has no inverse: a Singular failure, naming no box, changes nothing.
void applyInverse(Scene& scene, const PanelView& panel);

// The determinant a d - b c, as the inverse works it out.
double determinant(const MatrixEntries& m);

} // namespace rotasi
