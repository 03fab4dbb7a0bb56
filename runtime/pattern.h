#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace rotasi {

// A translated pattern with the values put in for %1, %2, ... in one pass, so that a
// value's own "%1" stays text.
std::string filledPattern(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace rotasi
