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
// transformation: each number has the decimals it takes to read back within a trillionth
// (a centre near the identity, within what the steps' rounding leaves of it), so that
// "T(200, 100)" stays as it is while a factor of 1.0000200001 is not written 1, nor a turn
// by 0.00001° 0; and the written numbers must make the same map, as those tests allow, or
// there is no name.
std::optional<std::string> namedMapText(const StepPatterns& patterns, const Affine& map);

} // namespace rotasi
