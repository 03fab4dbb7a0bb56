#include "val.h"

#include "failure.h"
#include "nearest_double.h"
#include "text_scan.h"

#include <cmath>

namespace rotasi {

LeadingNumber leadingNumber(std::string_view text)
{
    LeadingNumber number;
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;

    number.signAt = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        number.negative = text[at] == '-';
        ++at;
    }

    number.digitsAt = at;
    const std::size_t wholeEnd = skipDigits(text, at);
    const bool hasWhole = wholeEnd > number.digitsAt;
    bool hasFraction = false;
    at = wholeEnd;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = skipDigits(text, at + 1);
        hasFraction = fractionEnd > at + 1;
        if (hasWhole || hasFraction) at = fractionEnd;
    }
    if (!hasWhole && !hasFraction) {
        number.end = number.signAt;
        return number;
    }

    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t digitsStart = at + 1;
        if (digitsStart < text.size() && (text[digitsStart] == '+' || text[digitsStart] == '-'))
            ++digitsStart;
        const std::size_t digitsEnd = skipDigits(text, digitsStart);
        if (digitsEnd > digitsStart) at = digitsEnd;
    }
    number.found = true;
    number.end = at;
    return number;
}

double Val(std::string_view text)
{
    const LeadingNumber number = leadingNumber(text);
    if (!number.found) return 0.0;

    // leadingNumber has found exactly the characters that make up the number; the
    // reader turns them into the nearest double. A number beyond the range reads as
    // infinite, a tiny one as the nearest subnormal or zero.
    const double value = nearestDouble(text.substr(number.digitsAt, number.end - number.digitsAt));
    if (std::isinf(value)) throw Failure(FailureKind::Overflow, "the number typed is too large");
    return number.negative ? -value : value;
}

} // namespace rotasi
