#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rotasi {

class Session;

// A text of the log as the page sets it, in JSON: its parts (logParts), a text part as a
// string, as the log shows it (true minus signs, no-break spaces), and a matrix as the
// array of its four entries, row by row.
std::string logPartsJson(std::string_view text);

// Rows `from` to `to` of the session's log as the page's log takes them (row 0 is the
// start), in one JSON array: a row is the array of its cells (stepCells), each as
// logPartsJson gives it. Rows past the record's end are left out.
std::string stepRowsJson(const Session& session, std::size_t from, std::size_t to);

} // namespace rotasi
