#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rotasi {

// A link's query read as a browser reads one (URLSearchParams), for the task's reader.

// The query of a link, or the query alone, without "?" and without a fragment; empty for a
// link without one.
std::string_view queryOf(std::string_view link);

// The names and values, in order (a plain list: a link holds a handful): "&" between
// pairs, "=" between a name and its value, "+" a blank, %XX a byte, and bytes that are not
// well-formed UTF-8 read as U+FFFD, one for each start of a sequence cut short.
std::vector<std::pair<std::string, std::string>> queryParameters(std::string_view query);

} // namespace rotasi
