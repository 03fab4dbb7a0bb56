#include "failure_message.h"

#include "pattern.h"

namespace rotasi {

std::string failureMessage(FailurePatterns patterns, std::string_view operation,
    std::string_view boxPlaceholder, std::string_view cause)
{
    if (boxPlaceholder.empty()) return filledPattern(patterns.plain, { operation, cause });
    return filledPattern(patterns.withBox, { operation, boxPlaceholder, cause });
}

} // namespace rotasi
