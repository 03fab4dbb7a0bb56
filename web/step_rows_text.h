#pragma once

#include <cstddef>
#include <string>

namespace rotasi {

class Session;

// Rows `from` to `to` of the session's log as the page's log takes them (row 0 is the
// start), in one text: a line per row, its cells (stepCells) apart by tabs (no number or
// translated pattern holds either). Rows past the record's end are left out.
std::string stepRowsText(const Session& session, std::size_t from, std::size_t to);

} // namespace rotasi
