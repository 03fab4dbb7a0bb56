#pragma once

#include "step_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace rotasi {

// The record's sentences in the user's language, in this order. %1, %2 take numbers as the
// caption writes them.
//   start        "Start"
//   translation  "T(%1, %2)"        %1, %2: the shift right and up, in twips
//   dilation     "D[O, %1]"         both factors equal: %1
//   scaling      "S[O, %1, %2]"     the x and y factors
//   reflectionX  "Reflection in the X axis"
//   reflectionY  "Reflection in the Y axis"
//   noAxis       "Reflection with no axis chosen"
//   rotation     "R[O, %1°]"        the angle in degrees
//   shear        "Shear (%1, %2)"   shx and shy
//   reset        "resset: back to the start"
//   composition  "M = %1, v = %2; the drawing is at most %3 twips from it"
struct StepPatterns {
    std::string_view start;
    std::string_view translation;
    std::string_view dilation;
    std::string_view scaling;
    std::string_view reflectionX;
    std::string_view reflectionY;
    std::string_view noAxis;
    std::string_view rotation;
    std::string_view shear;
    std::string_view reset;
    std::string_view composition;
};
inline constexpr std::size_t kStepPatternCount = 11;

// One row of the record as both front ends show it: its number ("0" for the start), the
// operation in the curriculum's notation, its matrix ("[0 -1; 1 0]") and vector
// ("(200, 100)", empty unless the map moves the origin), and the corners A', B', C' after
// it, each "(x, y)" in Cartesian twips.
struct StepRow {
    std::string number;
    std::string operation;
    std::string matrix;
    std::string vector;
    std::array<std::string, 3> corners;
};

// A row's map as the log's matrix column shows it: the matrix, then " + " and the vector
// where the map moves the origin ("[1 0; 0 1] + (200, 100)").
std::string mapText(const StepRow& row);

// Row `row` of the record: 0 is the start, row n the n-th step done (see firstNumber).
StepRow stepRow(const StepPatterns& patterns, const StepRecord& record, std::size_t row);
// Every row of the record: the start, then every step done.
std::vector<StepRow> stepRows(const StepPatterns& patterns, const StepRecord& record);
// The composition below the steps, in one sentence (the composition pattern filled).
std::string compositionText(
    const StepPatterns& patterns, const StepRecord& record, const Scene& scene);

// The matrix of a map, "[a b; c d]", and its vector "(e, f)"; entries to at most four
// decimals.
std::string matrixText(const Affine& map);
std::string vectorText(const Affine& map);
// "(x, y)" as the caption writes the numbers.
std::string cornerText(const Point& corner);

} // namespace rotasi
