#include "step_rows_text.h"

#include "record/step_record.h"

namespace rotasi {

std::string stepRowsText(
    const StepPatterns& patterns, const StepRecord& record, std::size_t from, std::size_t to)
{
    std::string text;
    for (std::size_t row = from; row <= to && row <= record.size(); ++row) {
        const StepRow shown = stepRow(patterns, record, row);
        if (!text.empty()) text += '\n';
        text.append(shown.number).append("\t").append(shown.operation).append("\t");
        text.append(mapText(shown));
        for (const std::string& corner : shown.corners)
            text.append("\t").append(corner);
    }
    return text;
}

} // namespace rotasi
