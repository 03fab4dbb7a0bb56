#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace rotasi {

namespace {

// A value's shortest digits with no leading or trailing zeros, and the power of ten of
// the place just left of the first digit: 4440.3 is "44403" with order 4, 0.05 is "5"
// with order -1.
struct Decimal {
    bool negative = false;
    std::string digits;
    int order = 0;
};

// The shortest digits that read back as the value, as {fmt} finds them when it writes "{}":
// straight from its digit generator (Dragonbox), since they are laid out below in this
// program's own way. Its writer, which lays them out in all the ways a format can ask for,
// would be several kilobytes of the browser's core that nothing here uses.
template <typename Float> Decimal decimalOf(Float value)
{
    Decimal decimal;
    decimal.negative = std::signbit(value);
    const auto shortest = fmt::detail::dragonbox::to_decimal(std::fabs(value));
    for (auto rest = shortest.significand; rest != 0; rest /= 10)
        decimal.digits.insert(decimal.digits.begin(), static_cast<char>('0' + rest % 10));
    decimal.order = static_cast<int>(decimal.digits.size()) + shortest.exponent;
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
    return decimal;
}

// "4.4403e+03": one digit before the point, an exponent of at least two digits.
std::string scientific(const Decimal& d)
{
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    const int exponent = d.order - 1;
    text += exponent < 0 ? "e-" : "e+";
    const int power = exponent < 0 ? -exponent : exponent;
    if (power >= 100) text += static_cast<char>('0' + power / 100);
    text += static_cast<char>('0' + power / 10 % 10);
    text += static_cast<char>('0' + power % 10);
    return text;
}

// All the digits of a whole value. Fixed layout wins only below 1e22 (a longer run of
// zeros makes the exponent form shorter), so the value fits 128 bits exactly.
std::string wholeDigits(double value)
{
    auto whole = static_cast<unsigned __int128>(std::fabs(value));
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(whole % 10)));
        whole /= 10;
    } while (whole != 0);
    return digits;
}

// "4440.3", "0.05"; a whole value with all its digits, exactly ("316676276224", where
// the shortest digits are 31667628).
std::string fixed(const Decimal& d, double value)
{
    const int count = static_cast<int>(d.digits.size());
    if (d.order <= 0) return "0." + std::string(static_cast<std::size_t>(-d.order), '0') + d.digits;
    if (d.order >= count) return wholeDigits(value);
    return d.digits.substr(0, static_cast<std::size_t>(d.order)) + "."
        + d.digits.substr(static_cast<std::size_t>(d.order));
}

// The shortest digits that read back as the value, laid out fixed or with an exponent,
// whichever is shorter (fixed on a tie); whole values below one million always fixed.
template <typename Float> std::string shortestText(Float value)
{
    if (value == 0) return "0";
    if (!std::isfinite(value))
        return std::string(std::signbit(value) ? "-" : "") + (std::isnan(value) ? "nan" : "inf");
    const Decimal decimal = decimalOf(value);
    const bool plainDigits = std::trunc(value) == value && std::fabs(value) < Float(1e6);
    const std::string asScientific = scientific(decimal);
    // Fixed is as long as its digits and point; no need to write it out to compare.
    const int count = static_cast<int>(decimal.digits.size());
    const int fixedLength = decimal.order <= 0 ? 2 - decimal.order + count
        : decimal.order >= count               ? decimal.order
                                               : count + 1;
    const std::string text = plainDigits || fixedLength <= static_cast<int>(asScientific.size())
        ? fixed(decimal, value)
        : asScientific;
    return decimal.negative ? "-" + text : text;
}

// Beyond this every double is a whole number already, and a fixed layout would only
// write out the digits of its binary value.
constexpr double kFixedBelow = 1e15;
constexpr int kMostDecimals = 12;

} // namespace

// Rounded as printf's "%.Nf" rounds (exactly, ties to even), less the trailing zeros and
// never "-0"; worked out in whole numbers from its binary digits: |value| is
// mantissa / 2^shift. A formatting library's fixed layout would do the same at several
// times the code the browser's core has to load.
std::string decimalText(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, kMostDecimals);
    if (!std::isfinite(value) || std::fabs(value) >= kFixedBelow) return shortestText(value);
    using Wide = unsigned __int128;
    std::uint64_t unit = 1; // 10^decimals: at most 10^12, below 2^40
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    // Below kFixedBelow < 2^50 the shift is at least 3; scaled is below 2^93.
    const int shift = 53 - exponent;
    const Wide scaled = static_cast<Wide>(mantissa) * unit;
    Wide units = 0;
    if (shift < 128) { // beyond, scaled is under half a unit
        units = scaled >> shift;
        const Wide rest = scaled - (units << shift);
        const Wide half = static_cast<Wide>(1) << (shift - 1);
        if (rest > half || (rest == half && (units & 1) != 0)) ++units;
    }
    std::string text;
    for (Wide rest = units / unit; rest > 0 || text.empty(); rest /= 10)
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
    if (const auto part = static_cast<std::uint64_t>(units % unit); part != 0) {
        std::string digits(static_cast<std::size_t>(decimals), '0');
        std::uint64_t rest = part;
        for (std::size_t at = digits.size(); at-- > 0; rest /= 10)
            digits[at] = static_cast<char>('0' + rest % 10);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += "." + digits;
    }
    return value < 0 && units != 0 ? "-" + text : text;
}

std::string numberText(float value)
{
    return shortestText(value);
}

std::string numberText(double value)
{
    return shortestText(value);
}

std::string shortDecimalText(double value)
{
    return decimalText(value, 4);
}

} // namespace rotasi
