#include "val.h"

#include "failure.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace rotasi {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

// Saturates far beyond any exponent a double can reach.
long long exponentValue(std::string_view digits, bool negative)
{
    long long value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        if (value > 1'000'000'000) break;
    }
    return negative ? -value : value;
}

// Power of ten of the leading significant digit plus one: "120" gives 3, "0.05" gives -1.
long long decimalOrder(std::string_view whole, std::string_view fraction)
{
    std::size_t first = whole.find_first_not_of('0');
    if (first != std::string_view::npos) return static_cast<long long>(whole.size() - first);
    std::size_t firstInFraction = fraction.find_first_not_of('0');
    return -static_cast<long long>(firstInFraction);
}

} // namespace

double Val(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;

    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }

    const std::size_t numberStart = at;
    const std::size_t wholeEnd = skipDigits(text, at);
    std::string_view whole = text.substr(numberStart, wholeEnd - numberStart);
    std::string_view fraction;
    at = wholeEnd;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = skipDigits(text, at + 1);
        fraction = text.substr(at + 1, fractionEnd - at - 1);
        if (!whole.empty() || !fraction.empty()) at = fractionEnd;
    }
    if (whole.empty() && fraction.empty()) return 0.0;

    long long exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t digitsStart = at + 1;
        bool exponentNegative = false;
        if (digitsStart < text.size() && (text[digitsStart] == '+' || text[digitsStart] == '-')) {
            exponentNegative = text[digitsStart] == '-';
            ++digitsStart;
        }
        const std::size_t digitsEnd = skipDigits(text, digitsStart);
        if (digitsEnd > digitsStart) {
            exponent = exponentValue(
                text.substr(digitsStart, digitsEnd - digitsStart), exponentNegative);
            at = digitsEnd;
        }
    }

    const char* first = text.data() + numberStart;
    const char* last = text.data() + at;
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        if (decimalOrder(whole, fraction) + exponent > 0)
            throw Failure(FailureKind::Overflow, "the number typed is too large");
        value = 0.0;
    } else if (error != std::errc() || end != last) {
        // The scan above only accepts what from_chars reads; anything else is no number.
        return 0.0;
    }
    return negative ? -value : value;
}

} // namespace rotasi
