#include "hint_message.h"

#include "failure.h"
#include "number_text.h"
#include "pattern.h"
#include "val.h"
#include "val_reading.h"

namespace rotasi {

namespace {

// A long rest or number is cut after this many characters, so that the hint stays short
// however long the text is.
constexpr std::size_t kShownRest = 12;
constexpr std::size_t kShownNumber = 24;

bool startsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The first `longest` characters of a UTF-8 text, and "…" when there is more. Broken
// UTF-8, which no box hands over but nothing rules out, is cut after as many bytes as the
// longest characters would take.
std::string shortened(std::string_view text, std::size_t longest)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool full = startsCharacter(text[at]) && characters++ == longest;
        if (full || at == 4 * longest) return std::string(text.substr(0, at)) + "\u2026";
    }
    return std::string(text);
}

} // namespace

std::string boxHint(const HintPatterns& patterns, std::string_view text)
{
    const ValReading reading = readingOf(text);
    if (reading.stop == ValReading::Stop::Whole) return {};
    std::string value;
    try {
        value = numberText(Val(text));
    } catch (const Failure&) {
        return {};
    }
    switch (reading.stop) {
    case ValReading::Stop::DecimalComma:
        return filledPattern(patterns.decimalComma,
            { value, shortened(reading.typed, kShownNumber),
                shortened(reading.meant, kShownNumber) });
    case ValReading::Stop::Trailing:
        return filledPattern(patterns.trailing, { value, shortened(reading.rest, kShownRest) });
    case ValReading::Stop::NoNumber:
        if (reading.meant.empty()) return std::string(patterns.noNumber);
        return filledPattern(patterns.noNumberMeant, { shortened(reading.meant, kShownNumber) });
    case ValReading::Stop::Whole:
        break;
    }
    return {};
}

} // namespace rotasi
