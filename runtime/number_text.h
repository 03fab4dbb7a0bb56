#pragma once

#include <string>

namespace rotasi {

// The shortest text that reads back as the same value; whole values below one million
// print as plain digits ("100000", not "1e+05"), and negative zero prints as "0".
std::string numberText(float value);
std::string numberText(double value);

} // namespace rotasi
