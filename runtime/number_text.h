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

// The same with as many more decimals as it takes, up to twelve, for the text to read back
// within `allowed` of the value: a number that four decimals would make another ("1" for
// 1.0000200001, "0" for 0.00001) gets the digits that tell it apart. Values that four
// decimals already give back read as shortDecimalText writes them.
std::string decimalTextWithin(double value, double allowed);

} // namespace rotasi
