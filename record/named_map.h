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
// of doubles, so each test allows for their last bits; the numbers are written to at most
// four decimals.
std::optional<std::string> namedMapText(const StepPatterns& patterns, const Affine& map);

} // namespace rotasi
