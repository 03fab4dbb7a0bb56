#pragma once

#include <string_view>

namespace rotasi {

// Reads the number a text begins with, the way the control panel's boxes are read:
// leading blanks and tabs are skipped, then an optional sign, digits with an optional
// "." and fraction (".5" counts), and an optional exponent. Whatever follows is ignored;
// a text with no leading number gives 0. The separator is always ".", whatever the
// locale. A number beyond the 64-bit float range throws an overflow Failure; a tiny one
// gives the nearest value or 0.
double Val(std::string_view text);

} // namespace rotasi
