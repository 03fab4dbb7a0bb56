#pragma once

#include <string_view>

namespace rotasi {

// The double nearest to an unsigned decimal number, written as leadingNumber finds one in a
// box: digits with an optional "." and fraction, and an optional exponent ("12", "0.5",
// ".5", "1.", "2.5e-3", "1E+300"). Exact halves go to the even neighbour; a number beyond
// the largest double reads as infinite, one nearer 0 than half the smallest as 0. Every
// digit counts, however many there are.
double nearestDouble(std::string_view decimal);

} // namespace rotasi
