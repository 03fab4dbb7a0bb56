#pragma once

#include <string>
#include <string_view>

namespace rotasi {

// The sentences of a hint, in the user's language:
//   decimalComma  "Read as %1. To mean %2, type %3." (%1 the value read, %2 the number as
//                 typed, %3 as Val reads it)
//   trailing      "Read as %1; “%2” is ignored." (%2 the unread rest)
//   noNumber      "Read as 0: the text does not begin with a number."
//   noNumberMeant the same, then "Type just the number, such as %1."
struct HintPatterns {
    std::string_view decimalComma;
    std::string_view trailing;
    std::string_view noNumber;
    std::string_view noNumberMeant;
};

// The hint for a box whose text Val does not read whole, saying what it read; empty when
// it reads the whole text (an empty box and one of blanks only among them), and when the
// number is too large to read, which the click's failure already says. Both front ends
// show this text.
std::string boxHint(const HintPatterns& patterns, std::string_view text);

} // namespace rotasi
