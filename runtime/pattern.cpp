/*
 * Walks the pattern once, copying each value in verbatim after its marker, so text a value brings
 * in is never scanned again.
 */
#include "pattern.h"

namespace rotasi {

std::string filledPattern(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string out;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        const std::size_t index = static_cast<std::size_t>(next - '1');
        // A "%" with no value for its digit stays as text: with two values, "%3" and a final "%"
        // are copied unchanged.
        if (pattern[at] == '%' && next >= '1' && index < values.size()) {
            out += values.begin()[index];
            ++at;
        } else {
            out += pattern[at];
        }
    }
    return out;
}

} // namespace rotasi
