#pragma once

#include <cstddef>
#include <string_view>

namespace rotasi {

// Where the number a text begins with lies, as Val finds it.
struct LeadingNumber {
    bool found = false; // false: the text does not begin with a number, and reads as 0
    bool negative = false;
    std::size_t signAt = 0; // the sign, or the first digit or "." when there is none
    std::size_t digitsAt = 0; // the first digit or "."
    std::size_t end = 0; // just past the number's last character (past the blanks if none)
};

// Finds the number a text begins with, by the rules of Val below.
LeadingNumber leadingNumber(std::string_view text);

// Reads the number a text begins with, the way the control panel's boxes are read:
// leading blanks and tabs are skipped, then an optional sign, digits with an optional
// "." and fraction (".5" counts), and an optional exponent. Whatever follows is ignored;
// a text with no leading number gives 0. The separator is always ".", whatever the
// locale. A number beyond the 64-bit float range throws an overflow Failure; a tiny one
// gives the nearest value or 0.
double Val(std::string_view text);

} // namespace rotasi
