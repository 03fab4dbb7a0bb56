/*
 * Joins a range of session log rows into one text, one line per row and tabs between cells.
 */
#include "step_rows_text.h"

#include "session/session.h"

namespace rotasi {

std::string stepRowsText(const Session& session, std::size_t from, std::size_t to)
{
    std::string text;
    // The bound is inclusive of record().size(): with three recorded steps, rows 0 to 10 yield
    // four lines.
    for (std::size_t row = from; row <= to && row <= session.record().size(); ++row) {
        // Newlines only go between rows, so there is no trailing newline.
        if (!text.empty()) text += '\n';
        bool first = true;
        for (const std::string& cell : stepCells(session.stepRow(row))) {
            if (!first) text += '\t';
            text += cell;
            first = false;
        }
    }
    return text;
}

} // namespace rotasi
