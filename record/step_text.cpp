#include "step_text.h"

#include "runtime/number_text.h"
#include "runtime/pattern.h"

namespace rotasi {

namespace {

std::string operationText(const StepPatterns& patterns, const Step& step)
{
    const auto number = [&](std::size_t index) { return numberText(step.numbers.at(index)); };
    switch (step.command) {
    case Command::Translasi:
        return filledPattern(
            patterns.translation, { numberText(step.map.e), numberText(step.map.f) });
    case Command::Skala:
        if (step.numbers[0] == step.numbers[1])
            return filledPattern(patterns.dilation, { number(0) });
        return filledPattern(patterns.scaling, { number(0), number(1) });
    case Command::Refleksi:
        if (step.axis == Option::Option1) return std::string(patterns.reflectionX);
        if (step.axis == Option::Option2) return std::string(patterns.reflectionY);
        return std::string(patterns.noAxis);
    case Command::Rotasi:
        return filledPattern(patterns.rotation, { number(0) });
    case Command::Shear:
        return filledPattern(patterns.shear, { number(0), number(1) });
    case Command::Reset:
        return std::string(patterns.reset);
    }
    return {};
}

std::array<std::string, 3> cornerTexts(const Corners& corners)
{
    return { cornerText(corners[0]), cornerText(corners[1]), cornerText(corners[2]) };
}

bool movesTheOrigin(const Affine& map)
{
    return map.e != 0 || map.f != 0;
}

} // namespace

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

StepRow stepRow(const StepPatterns& patterns, const StepRecord& record, std::size_t row)
{
    const std::string number = std::to_string(record.firstNumber() - 1 + row);
    if (row == 0)
        return { number, std::string(patterns.start), "", "", cornerTexts(record.startCorners()) };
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
    const Affine& map = record.composition().map;
    return filledPattern(patterns.composition,
        { matrixText(map), vectorText(map), shortDecimalText(record.drift(scene)) });
}

} // namespace rotasi
