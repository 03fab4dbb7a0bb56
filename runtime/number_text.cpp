#include "number_text.h"

#include <charconv>
#include <cmath>

namespace rotasi {

namespace {

template <typename Float> std::string shortestText(Float value)
{
    if (value == 0) return "0";
    char buffer[64];
    const bool plainDigits = std::trunc(value) == value && std::fabs(value) < Float(1e6);
    const auto result = plainDigits
        ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
        : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string numberText(float value)
{
    return shortestText(value);
}

std::string numberText(double value)
{
    return shortestText(value);
}

} // namespace rotasi
