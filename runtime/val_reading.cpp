#include "val_reading.h"

#include "text_scan.h"
#include "val.h"

namespace rotasi {

namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The fraction signs a keyboard or a phone offers, with their values as Val reads them.
struct FractionSign {
    std::string_view sign;
    std::string_view value;
};
constexpr FractionSign kFractionSigns[]
    = { { "\u00bd", "0.5" }, { "\u00bc", "0.25" }, { "\u00be", "0.75" } };

// The first number in the text that Val would read if the text began there.
std::string firstNumberIn(std::string_view text)
{
    const std::string_view start = trimmed(text);
    for (const FractionSign& fraction : kFractionSigns) {
        if (start.substr(0, fraction.sign.size()) == fraction.sign)
            return std::string(fraction.value);
    }
    // Only where no blank stands, so that each try reads no further than its own number.
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (isBlank(text[at])) continue;
        const LeadingNumber number = leadingNumber(text.substr(at));
        if (number.found)
            return std::string(text.substr(at + number.signAt, number.end - number.signAt));
    }
    return {};
}

// A whole number, unsigned or signed, with no point or exponent: "1", "-12".
bool isWholeNumber(std::string_view text, const LeadingNumber& number)
{
    return skipDigits(text, number.digitsAt) == number.end;
}

} // namespace

ValReading readingOf(std::string_view text)
{
    ValReading reading;
    const LeadingNumber number = leadingNumber(text);
    reading.stoppedAt = number.end;
    const std::string_view rest = trimmed(text.substr(number.end));
    reading.rest = std::string(rest);

    if (!number.found) {
        if (rest.empty()) return reading; // empty or blanks: reads as 0, as expected
        reading.stop = ValReading::Stop::NoNumber;
        reading.meant = firstNumberIn(text);
        return reading;
    }
    if (rest.empty()) return reading;

    const std::string_view read = text.substr(number.signAt, number.end - number.signAt);
    const std::size_t commaDigitsEnd = skipDigits(text, number.end + 1);
    if (text[number.end] == ',' && commaDigitsEnd > number.end + 1 && isWholeNumber(text, number)) {
        const std::string_view fraction
            = text.substr(number.end + 1, commaDigitsEnd - number.end - 1);
        reading.stop = ValReading::Stop::DecimalComma;
        reading.typed = std::string(read) + ',' + std::string(fraction);
        reading.meant = std::string(read) + '.' + std::string(fraction);
        return reading;
    }
    reading.stop = ValReading::Stop::Trailing;
    return reading;
}

} // namespace rotasi
