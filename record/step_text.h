#pragma once

#include "runtime/sentences.h"
#include "step_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace rotasi {

// The record's sentences (kStepSentences has their English sources, in the notation of
// Indonesian textbooks): the start row, one for each operation a step can be, and the
// composition below the rows. Their %1, %2 take numbers as the caption writes them.
enum class StepSentence {
    Start,
    Translation, // %1, %2: the shift right and up, in twips
    Dilation, // both factors equal: %1
    Scaling, // the x and y factors
    ReflectionX,
    ReflectionY,
    NoAxis,
    Rotation, // the angle in degrees
    Shear, // shx and shy
    Reset,
    Composition, // %1 the matrix, %2 the vector, %3 the drift in twips
    MirrorYX,
    MirrorYMinusX,
    MirrorX, // x = %1
    MirrorY, // y = %1
    MirrorPoint, // P(%1, %2)
    MirrorOrigin,
    RotationAbout, // P(%1, %2), %3 degrees
    DilationAbout, // P(%1, %2), factor %3
    Matrix, // %1 the matrix and vector typed
    Inverse, // %1 the matrix and vector typed
    Named, // %1 the one transformation the composition is
    Count
};
extern const SentenceSet kStepSentences;
using StepPatterns = Sentences<StepSentence>;

// The log's columns, in the order of a row's cells (stepCells), and their headers.
enum class StepColumn { Number, Operation, Map, CornerA, CornerB, CornerC, Count };
inline constexpr std::size_t kStepColumnCount = static_cast<std::size_t>(StepColumn::Count);
extern const SentenceSet kStepColumnNames;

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
// A row's cells as the log shows them, one per StepColumn.
std::array<std::string, kStepColumnCount> stepCells(const StepRow& row);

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
