#pragma once

#include "record/step_text.h"

#include <cstddef>
#include <string>

namespace rotasi {

// Rows `from` to `to` of the record as the page's log takes them (row 0 is the start), in
// one text: a line per row, its fields apart by tabs (no number or translated pattern
// holds either): the step's number, the operation, its map (mapText), and the corners A',
// B', C' after it. Rows past the record's end are left out.
std::string stepRowsText(
    const StepPatterns& patterns, const StepRecord& record, std::size_t from, std::size_t to);

} // namespace rotasi
