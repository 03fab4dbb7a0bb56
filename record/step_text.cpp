#include "step_text.h"

#include "named_map.h"
#include "runtime/number_text.h"
#include "runtime/pattern.h"
#include "runtime/sentence_mark.h"

namespace rotasi {

namespace {

constexpr Sentence kSteps[] = {
    QT_TRANSLATE_NOOP3("Steps", "Start", "start"),
    //: Translation by %1 twips right and %2 twips up.
    QT_TRANSLATE_NOOP3("Steps", "T(%1, %2)", "translation"),
    //: Dilation about the origin O by the factor %1.
    QT_TRANSLATE_NOOP3("Steps", "D[O, %1]", "dilation"),
    //: Scaling about the origin O by %1 across and %2 up.
    QT_TRANSLATE_NOOP3("Steps", "S[O, %1, %2]", "scaling"),
    QT_TRANSLATE_NOOP3("Steps", "Reflection in the X axis", "reflection in X"),
    QT_TRANSLATE_NOOP3("Steps", "Reflection in the Y axis", "reflection in Y"),
    QT_TRANSLATE_NOOP3("Steps", "Reflection with no axis chosen", "reflection, no axis"),
    //: Rotation about the origin O by %1 degrees.
    QT_TRANSLATE_NOOP3("Steps", "R[O, %1°]", "rotation"),
    //: Shear by the factors shx = %1 and shy = %2.
    QT_TRANSLATE_NOOP3("Steps", "Shear (%1, %2)", "shear"),
    //: "resset" is the reset button's caption; keep it as it is.
    QT_TRANSLATE_NOOP3("Steps", "resset: back to the start", "reset"),
    //: The composition of the steps: %1 the matrix M, %2 the vector v, %3 a distance in twips.
    QT_TRANSLATE_NOOP3("Steps",
        "Composition: M = %1, v = %2. The drawing is at most %3 twips from it.", "composition"),
    //: Reflection in the line y = x.
    QT_TRANSLATE_NOOP3("Steps", "M[y = x]", "reflection in y = x"),
    //: Reflection in the line y = −x; the sign is a true minus.
    QT_TRANSLATE_NOOP3("Steps", "M[y = −x]", "reflection in y = -x"),
    //: Reflection in the line x = %1 (twips).
    QT_TRANSLATE_NOOP3("Steps", "M[x = %1]", "reflection in x = h"),
    //: Reflection in the line y = %1 (twips).
    QT_TRANSLATE_NOOP3("Steps", "M[y = %1]", "reflection in y = k"),
    //: Reflection in the point P(%1, %2), in twips.
    QT_TRANSLATE_NOOP3("Steps", "M[P(%1, %2)]", "reflection in a point"),
    //: Reflection in the origin O.
    QT_TRANSLATE_NOOP3("Steps", "M[O]", "reflection in O"),
    //: Rotation about P(%1, %2), in twips, by %3 degrees.
    QT_TRANSLATE_NOOP3("Steps", "R[P(%1, %2), %3°]", "rotation about a point"),
    //: Dilation about P(%1, %2), in twips, by the factor %3.
    QT_TRANSLATE_NOOP3("Steps", "D[P(%1, %2), %3]", "dilation about a point"),
    //: %1 is the matrix typed, with its vector where there is one.
    QT_TRANSLATE_NOOP3("Steps", "Matrix %1", "matrix"),
    //: %1 is the matrix typed, with its vector where there is one.
    QT_TRANSLATE_NOOP3("Steps", "Inverse of %1", "inverse"),
    //: Said after the composition when it is itself one transformation; %1 is that
    //: transformation in the log's notation.
    QT_TRANSLATE_NOOP3("Steps", "Together the steps are one transformation: %1.", "named"),
};
static_assert(std::size(kSteps) == StepPatterns::kCount);

constexpr Sentence kColumns[] = {
    QT_TRANSLATE_NOOP3("Steps", "Step", "step column"),
    QT_TRANSLATE_NOOP3("Steps", "Operation", "operation column"),
    QT_TRANSLATE_NOOP3("Steps", "Matrix", "matrix column"),
    QT_TRANSLATE_NOOP3("Steps", "A′", "corner A column"),
    QT_TRANSLATE_NOOP3("Steps", "B′", "corner B column"),
    QT_TRANSLATE_NOOP3("Steps", "C′", "corner C column"),
};
static_assert(std::size(kColumns) == kStepColumnCount);

std::string secondPanelText(const StepPatterns& patterns, const Step& step);

std::string operationText(const StepPatterns& patterns, const Step& step)
{
    // A step keeps a number for each box its command reads; none is missing, but a row is
    // shown all the same if one were.
    const auto number = [&](std::size_t index) {
        return index < step.numbers.size() ? numberText(step.numbers[index]) : std::string();
    };
    switch (step.command) {
    case Command::Translasi:
        return filledPattern(patterns[StepSentence::Translation],
            { numberText(step.map.e), numberText(step.map.f) });
    case Command::Skala:
        if (step.numbers.size() == 2 && step.numbers[0] == step.numbers[1])
            return filledPattern(patterns[StepSentence::Dilation], { number(0) });
        return filledPattern(patterns[StepSentence::Scaling], { number(0), number(1) });
    case Command::Refleksi:
        if (step.axis == Option::Option1) return std::string(patterns[StepSentence::ReflectionX]);
        if (step.axis == Option::Option2) return std::string(patterns[StepSentence::ReflectionY]);
        return std::string(patterns[StepSentence::NoAxis]);
    case Command::Rotasi:
        return filledPattern(patterns[StepSentence::Rotation], { number(0) });
    case Command::Shear:
        return filledPattern(patterns[StepSentence::Shear], { number(0), number(1) });
    case Command::Reset:
        return std::string(patterns[StepSentence::Reset]);
    default:
        return secondPanelText(patterns, step);
    }
}

bool atOrigin(double a, double b)
{
    return a == 0 && b == 0;
}

// The matrix and vector of a map as the log writes them: the vector only when there is one.
std::string typedMapText(const Affine& map);

std::string secondPanelText(const StepPatterns& patterns, const Step& step)
{
    const auto number = [&](std::size_t index) {
        return index < step.numbers.size() ? numberText(step.numbers[index]) : std::string();
    };
    const auto at = [&](std::size_t index) {
        return index < step.numbers.size() ? step.numbers[index] : 0.0;
    };
    switch (step.command) {
    case Command::MirrorYX:
        return std::string(patterns[StepSentence::MirrorYX]);
    case Command::MirrorYMinusX:
        return std::string(patterns[StepSentence::MirrorYMinusX]);
    case Command::MirrorX:
        return filledPattern(patterns[StepSentence::MirrorX], { number(0) });
    case Command::MirrorY:
        return filledPattern(patterns[StepSentence::MirrorY], { number(0) });
    case Command::MirrorPoint:
        if (atOrigin(at(0), at(1))) return std::string(patterns[StepSentence::MirrorOrigin]);
        return filledPattern(patterns[StepSentence::MirrorPoint], { number(0), number(1) });
    case Command::RotateAbout:
        if (atOrigin(at(1), at(2)))
            return filledPattern(patterns[StepSentence::Rotation], { number(0) });
        return filledPattern(
            patterns[StepSentence::RotationAbout], { number(1), number(2), number(0) });
    case Command::Dilate:
        if (atOrigin(at(1), at(2)))
            return filledPattern(patterns[StepSentence::Dilation], { number(0) });
        return filledPattern(
            patterns[StepSentence::DilationAbout], { number(1), number(2), number(0) });
    case Command::Matrix:
    case Command::Inverse: {
        const Affine typed { at(0), at(1), at(2), at(3), at(4), at(5) };
        return filledPattern(patterns[step.command == Command::Matrix ? StepSentence::Matrix
                                                                      : StepSentence::Inverse],
            { typedMapText(typed) });
    }
    default:
        return {};
    }
}

std::array<std::string, 3> cornerTexts(const Corners& corners)
{
    return { cornerText(corners[0]), cornerText(corners[1]), cornerText(corners[2]) };
}

bool movesTheOrigin(const Affine& map)
{
    return map.e != 0 || map.f != 0;
}

std::string typedMapText(const Affine& map)
{
    return movesTheOrigin(map) ? matrixText(map) + " + " + vectorText(map) : matrixText(map);
}

} // namespace

const SentenceSet kStepSentences { "steps", "Steps", kSteps };
const SentenceSet kStepColumnNames { "stepColumns", "Steps", kColumns };

std::string matrixText(const Affine& map)
{
    return "[" + shortDecimalText(map.a) + " " + shortDecimalText(map.b) + "; "
        + shortDecimalText(map.c) + " " + shortDecimalText(map.d) + "]";
}

std::string vectorText(const Affine& map)
{
    return "(" + shortDecimalText(map.e) + ", " + shortDecimalText(map.f) + ")";
}

std::string cornerText(const Point& corner)
{
    return "(" + numberText(corner.x) + ", " + numberText(corner.y) + ")";
}

std::string mapText(const StepRow& row)
{
    return row.vector.empty() ? row.matrix : row.matrix + " + " + row.vector;
}

std::array<std::string, kStepColumnCount> stepCells(const StepRow& row)
{
    return { row.number, row.operation, mapText(row), row.corners[0], row.corners[1],
        row.corners[2] };
}

StepRow stepRow(const StepPatterns& patterns, const StepRecord& record, std::size_t row)
{
    const std::string number = std::to_string(record.numberOf(row));
    if (row == 0)
        return { number, std::string(patterns[StepSentence::Start]), "", "",
            cornerTexts(record.startCorners()) };
    const Step& step = record.step(row - 1);
    return { number, operationText(patterns, step), matrixText(step.map),
        movesTheOrigin(step.map) ? vectorText(step.map) : "", cornerTexts(step.cornersAfter) };
}

std::vector<StepRow> stepRows(const StepPatterns& patterns, const StepRecord& record)
{
    std::vector<StepRow> rows;
    rows.reserve(record.size() + 1);
    for (std::size_t row = 0; row <= record.size(); ++row)
        rows.push_back(stepRow(patterns, record, row));
    return rows;
}

std::string compositionText(
    const StepPatterns& patterns, const StepRecord& record, const Scene& scene)
{
    const Composition& composition = record.composition();
    const Affine& map = composition.map;
    std::string text = filledPattern(patterns[StepSentence::Composition],
        { matrixText(map), vectorText(map), shortDecimalText(record.drift(scene)) });
    // One step names itself in its row; only a composition of more is worth naming.
    if (composition.steps < 2) return text;
    if (const std::optional<std::string> named = namedMapText(patterns, map))
        text += " " + filledPattern(patterns[StepSentence::Named], { *named });
    return text;
}

} // namespace rotasi
