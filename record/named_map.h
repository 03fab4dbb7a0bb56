#pragma once

#include "affine.h"
#include "step_text.h"

#include <optional>
#include <string>

namespace rotasi {

// The one transformation a map is, in the log's notation, where it is one the curriculum
// names a composition by: a translation T(e, f); a rotation about a point, R[P(a, b), θ°]
// (R[O, θ°] about the origin), which a half-turn is too; or a dilation about a point,
// D[P(a, b), k] (D[O, k]). Nothing for the identity or any other map. The map is a product
// of doubles, so each test allows for their last bits. A name never rounds to another
// transformation: its numbers have as many decimals as it takes, from four on, for its
// angle or factor to read back as the steps make it and for the map it writes to take every
// point of the drawing where the steps take it, to a thousandth of a twip; where even twelve
// do not, there is no name.
std::optional<std::string> namedMapText(const StepPatterns& patterns, const Affine& map);

} // namespace rotasi
