#pragma once

#include <array>

// The triangle as it starts: X1, Y1, X2, Y2 of Line3, Line4 and Line5 in window twips, and
// its corners A (the top vertex), B (the right-angle corner) and C (the far one) as a
// screen reader hears them, in Cartesian twips.
using TriangleEdges = std::array<std::array<float, 4>, 3>;

inline constexpr TriangleEdges kStartEdges { { { 4440, 1440, 4440, 2520 },
    { 4440, 1440, 5520, 2520 }, { 4440, 2520, 5520, 2520 } } };

inline constexpr char kStartCorners[] = "(840, 1320), (840, 240), (1920, 240)";
