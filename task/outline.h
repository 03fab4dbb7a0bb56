#pragma once

#include "scene/line.h"
#include "task.h"

#include <array>

namespace rotasi {

// How the drawing shows a task's target, in both front ends: a dashed outline in a colour
// of its own (not the triangle's green, nor the axes' red), drawn over the axes and under
// the triangle, with a small label A', B', C' beside each corner.
inline constexpr Rgb kOutlineColour { 150, 0, 190 };
inline constexpr int kOutlineWidth = 2; // pixels
inline constexpr int kOutlineDash = 6; // pixels drawn, then
inline constexpr int kOutlineGap = 4; // pixels left out
inline constexpr int kOutlineLabelPixels = 11; // the labels' text height
inline constexpr int kOutlineLabelOffset = 9; // pixels from the corner, away from the middle
inline constexpr int kOutlineLabelReach = 20; // pixels off the drawing, see outlineLabelShown

// The outline's three edges in window twips, as scene lines (A'B', A'C', B'C'), with the
// outline's colour and width.
std::array<Line, 3> outlineLines(const Corners& target, const Point& origin);

// Where each corner's label is centred, in window twips: beside its corner, on the side
// away from the triangle's middle.
std::array<Point, 3> outlineLabels(const Corners& target, const Point& origin);

// Whether a label centred at `label` (window twips) is drawn on a drawing `width` by
// `height` twips: one whose centre lies more than kOutlineLabelReach pixels off it shows
// nothing of itself and is left out, as is one at no number's place.
bool outlineLabelShown(const Point& label, double width, double height);

} // namespace rotasi
