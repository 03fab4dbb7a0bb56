#include "failure_message.h"

#include <initializer_list>

namespace rotasi {

namespace {

// Puts the values in for %1, %2, ... in one pass, so that a value's own "%1" stays text.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string out;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        const std::size_t index = static_cast<std::size_t>(next - '1');
        if (pattern[at] == '%' && next >= '1' && index < values.size()) {
            out += values.begin()[index];
            ++at;
        } else {
            out += pattern[at];
        }
    }
    return out;
}

} // namespace

std::string failureMessage(FailurePatterns patterns, std::string_view operation,
    std::string_view boxPlaceholder, std::string_view cause)
{
    if (boxPlaceholder.empty()) return filled(patterns.plain, { operation, cause });
    return filled(patterns.withBox, { operation, boxPlaceholder, cause });
}

} // namespace rotasi
