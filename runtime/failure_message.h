#pragma once

#include <string>
#include <string_view>

namespace rotasi {

// The two sentences a failed click may say, in the user's language: "%1 could not be
// done: %2. ..." (%1 the operation, %2 the cause) and "%1 could not be done with the
// number in box “%2”: %3. ..." (%2 the box's placeholder, %3 the cause).
struct FailurePatterns {
    std::string_view plain;
    std::string_view withBox;
};

// The message a person reads when an operation fails: the sentence naming the box when
// there is a placeholder for it, else the plain one. Both front ends show this text.
std::string failureMessage(FailurePatterns patterns, std::string_view operation,
    std::string_view boxPlaceholder, std::string_view cause);

} // namespace rotasi
