#pragma once

#include <string>

namespace rotasi {

// The shortest text that reads back as the same value; whole values below one million
// print as plain digits ("100000", not "1e+05"), and negative zero prints as "0".
std::string numberText(float value);
std::string numberText(double value);

// A value rounded to at most four decimals and written without an exponent or trailing
// zeros, as a matrix entry is printed ("0.7071", "-2", "0"; never "-0"). Values too large
// for four decimals to matter, and those that are not finite, are written as numberText.
std::string shortDecimalText(double value);

// A value rounded to at most `decimals` decimals (0 to 12) and written as shortDecimalText
// writes it, which is this with four: a composition's name writes its numbers with as many
// decimals as it takes to be the map it names.
std::string decimalText(double value, int decimals);

} // namespace rotasi
