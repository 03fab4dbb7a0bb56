#include "nearest_double.h"

#include "text_scan.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

// The digits are worked out exactly with whole numbers of any size: a number is read in a
// few microseconds, and the code is small. A reader that gets there faster needs a table
// of 128-bit powers of ten over the whole range of doubles, ten kilobytes that the
// browser's core would carry on every first visit for numbers people rarely type.

namespace rotasi {

namespace {

// A natural number of any size: 32-bit limbs, the least significant first, with no zero
// limb on top (zero has none).
class Natural {
public:
    void multiplyAdd(std::uint32_t factor, std::uint32_t add)
    {
        std::uint64_t carry = add;
        for (std::uint32_t& limb : limbs_) {
            carry += std::uint64_t { limb } * factor;
            limb = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void multiplyByPowerOfFive(std::int64_t power)
    {
        constexpr std::uint32_t kFiveToThe13 = 1220703125; // the largest power below 2^32
        for (; power >= 13; power -= 13)
            multiplyAdd(kFiveToThe13, 0);
        std::uint32_t rest = 1;
        for (; power > 0; --power)
            rest *= 5;
        multiplyAdd(rest, 0);
    }

    void shiftLeft(std::int64_t bits)
    {
        if (limbs_.empty() || bits == 0) return;
        const int within = static_cast<int>(bits % 32);
        if (within != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t shifted = limb << within | carry;
                carry = limb >> (32 - within);
                limb = shifted;
            }
            if (carry != 0) limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0);
    }

    void halve()
    {
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            const std::uint32_t above = i + 1 < limbs_.size() ? limbs_[i + 1] : 0;
            limbs_[i] = limbs_[i] >> 1 | above << 31;
        }
        trim();
    }

    // Takes away `other`, which is not larger.
    void subtract(const Natural& other)
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            borrow += std::int64_t { limbs_[i] } - (i < other.limbs_.size() ? other.limbs_[i] : 0);
            limbs_[i] = static_cast<std::uint32_t>(borrow);
            borrow = borrow < 0 ? -1 : 0;
        }
        trim();
    }

    bool isZero() const { return limbs_.empty(); }

    std::int64_t bitLength() const
    {
        if (limbs_.empty()) return 0;
        return std::int64_t { 32 } * static_cast<std::int64_t>(limbs_.size() - 1)
            + std::bit_width(limbs_.back());
    }

    bool notLessThan(const Natural& other) const
    {
        if (limbs_.size() != other.limbs_.size()) return limbs_.size() > other.limbs_.size();
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            if (limbs_[i] != other.limbs_[i]) return limbs_[i] > other.limbs_[i];
        }
        return true;
    }

private:
    void trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// A decimal's significant digits, without zeros on either end, and the power of ten they
// are multiplied by.
struct Digits {
    std::string digits;
    std::int64_t exponent = 0;
};

// Beyond this many significant digits the rest only tell whether the number lies above the
// digits kept: a half between two doubles, written in decimal, has at most 767.
constexpr std::size_t kKeptDigits = 800;

// An exponent beyond this reads as this: the digits cannot bring such a number back in range.
constexpr std::int64_t kExponentLimit = 1'000'000'000;

Digits digitsOf(std::string_view decimal)
{
    Digits read;
    bool fraction = false;
    bool droppedNonZero = false;
    std::size_t at = 0;
    for (; at < decimal.size() && (isDigit(decimal[at]) || decimal[at] == '.'); ++at) {
        const char c = decimal[at];
        if (c == '.') {
            fraction = true;
        } else if (read.digits.size() < kKeptDigits && (c != '0' || !read.digits.empty())) {
            read.digits += c;
            read.exponent -= fraction ? 1 : 0;
        } else if (read.digits.empty()) {
            read.exponent -= fraction ? 1 : 0; // a leading zero
        } else {
            read.exponent += fraction ? 0 : 1; // a digit beyond those kept
            droppedNonZero = droppedNonZero || c != '0';
        }
    }
    if (at < decimal.size()) { // the exponent
        ++at;
        const bool negative = at < decimal.size() && decimal[at] == '-';
        if (at < decimal.size() && (decimal[at] == '-' || decimal[at] == '+')) ++at;
        std::int64_t power = 0;
        for (; at < decimal.size(); ++at)
            power = std::min(power * 10 + (decimal[at] - '0'), kExponentLimit);
        read.exponent += negative ? -power : power;
    }
    // A digit 1 after those kept stands for the rest: it lies on the same side of every half
    // between two doubles as the rest does.
    if (droppedNonZero) {
        read.digits += '1';
        --read.exponent;
    }
    while (!read.digits.empty() && read.digits.back() == '0') {
        read.digits.pop_back();
        ++read.exponent;
    }
    return read;
}

// The double with these bits (std::bit_cast, which Emscripten's C++ library lacks).
double fromBits(std::uint64_t bits)
{
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The double nearest to (whole + a fraction) * 2^exponent, where whole has 62 or 63 bits
// and the fraction lies in [0, 1), non-zero when `inexact`.
double roundedDouble(std::uint64_t whole, std::int64_t exponent, bool inexact)
{
    constexpr int kMantissaBits = 52;
    constexpr std::int64_t kMaxExponent = 1023;
    constexpr std::int64_t kMinExponent = -1022;
    const int length = std::bit_width(whole);
    std::int64_t top = length - 1 + exponent; // the power of two of the leading bit
    if (top > kMaxExponent) return std::numeric_limits<double>::infinity();
    // Below the normal range fewer bits are left, down to none.
    const std::int64_t precision
        = top >= kMinExponent ? kMantissaBits + 1 : top - kMinExponent + kMantissaBits + 1;
    if (precision < 0) return 0.0;
    const std::int64_t dropped = length - precision; // at least 9
    std::uint64_t mantissa = whole >> dropped;
    const std::uint64_t rest = whole & ((std::uint64_t { 1 } << dropped) - 1);
    const std::uint64_t half = std::uint64_t { 1 } << (dropped - 1);
    if (rest > half || (rest == half && (inexact || (mantissa & 1) != 0))) ++mantissa;
    if (precision <= kMantissaBits) return fromBits(mantissa); // subnormal
    if (mantissa >> (kMantissaBits + 1) != 0) { // rounded up to the next power of two
        mantissa >>= 1;
        if (++top > kMaxExponent) return std::numeric_limits<double>::infinity();
    }
    const auto biased = static_cast<std::uint64_t>(top + kMaxExponent);
    return fromBits(
        biased << kMantissaBits | (mantissa & ((std::uint64_t { 1 } << kMantissaBits) - 1)));
}

// digits * 10^exponent, exactly: digits * 5^exponent * 2^exponent, divided out to 63 bits.
double exactlyRounded(const Digits& read)
{
    Natural numerator;
    std::uint32_t chunk = 0;
    std::uint32_t scale = 1;
    for (const char c : read.digits) {
        chunk = chunk * 10 + static_cast<std::uint32_t>(c - '0');
        scale *= 10;
        if (scale == 1'000'000'000) {
            numerator.multiplyAdd(scale, chunk);
            chunk = 0;
            scale = 1;
        }
    }
    numerator.multiplyAdd(scale, chunk);
    Natural denominator;
    denominator.multiplyAdd(1, 1);
    if (read.exponent >= 0)
        numerator.multiplyByPowerOfFive(read.exponent);
    else
        denominator.multiplyByPowerOfFive(-read.exponent);
    // The quotient between 2^61 and 2^63, one bit at a time.
    constexpr int kQuotientBits = 62;
    const std::int64_t shift = denominator.bitLength() - numerator.bitLength() + kQuotientBits;
    if (shift > 0)
        numerator.shiftLeft(shift);
    else
        denominator.shiftLeft(-shift);
    denominator.shiftLeft(kQuotientBits);
    std::uint64_t quotient = 0;
    for (int bit = kQuotientBits; bit >= 0; --bit) {
        if (numerator.notLessThan(denominator)) {
            numerator.subtract(denominator);
            quotient |= std::uint64_t { 1 } << bit;
        }
        denominator.halve();
    }
    return roundedDouble(quotient, read.exponent - shift, !numerator.isZero());
}

} // namespace

double nearestDouble(std::string_view decimal)
{
    const Digits read = digitsOf(decimal);
    if (read.digits.empty()) return 0.0;
    const auto count = static_cast<std::int64_t>(read.digits.size());
    // Below 10^-324, under half the smallest double; at least 10^309, beyond the largest.
    if (count + read.exponent <= -324) return 0.0;
    if (count - 1 + read.exponent >= 309) return std::numeric_limits<double>::infinity();
    // Up to 15 digits times a power of ten up to 10^22: both are doubles exactly, and one
    // multiplication or division rounds their exact result.
    constexpr double kPowersOfTen[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10,
        1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };
    constexpr std::int64_t kExactPower = std::size(kPowersOfTen) - 1;
    if (count <= 15 && read.exponent >= -kExactPower && read.exponent <= kExactPower) {
        std::uint64_t whole = 0;
        for (const char c : read.digits)
            whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
        const auto value = static_cast<double>(whole);
        return read.exponent < 0 ? value / kPowersOfTen[-read.exponent]
                                 : value * kPowersOfTen[read.exponent];
    }
    return exactlyRounded(read);
}

} // namespace rotasi
