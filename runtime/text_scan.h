#pragma once

#include <cstddef>
#include <string_view>

namespace rotasi {

// The characters a box's number is read from, byte by byte: the reading of Val and the
// account of where it stopped scan alike.
inline bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Just past the run of digits that starts at `at`.
inline std::size_t skipDigits(std::string_view text, std::size_t at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

} // namespace rotasi
