#include "hint_message.h"

#include "failure.h"
#include "number_text.h"
#include "pattern.h"
#include "sentence_mark.h"
#include "val.h"
#include "val_reading.h"

namespace rotasi {

namespace {

constexpr Sentence kHints[] = {
    //: %1 is the number as read, %2 the number as typed with a decimal comma, %3 the same
    //: number with a decimal point.
    QT_TRANSLATE_NOOP3("Hint", "Read as %1. To mean %2, type %3.", "decimal comma"),
    //: %1 is the number as read, %2 what follows it in the box.
    QT_TRANSLATE_NOOP3("Hint", "Read as %1; “%2” is ignored.", "trailing text"),
    QT_TRANSLATE_NOOP3("Hint", "Read as 0: the text does not begin with a number.", "no number"),
    //: %1 is a number found further on in the box, or the value of a fraction sign.
    QT_TRANSLATE_NOOP3("Hint",
        "Read as 0: the text does not begin with a number. Type just the number, such as %1.",
        "no number, one further on"),
};
static_assert(std::size(kHints) == HintPatterns::kCount);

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

const SentenceSet kHintSentences { "hint", "Hint", kHints };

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
        return filledPattern(patterns[HintSentence::DecimalComma],
            { value, shortened(reading.typed, kShownNumber),
                shortened(reading.meant, kShownNumber) });
    case ValReading::Stop::Trailing:
        return filledPattern(
            patterns[HintSentence::Trailing], { value, shortened(reading.rest, kShownRest) });
    case ValReading::Stop::NoNumber:
        if (reading.meant.empty()) return std::string(patterns[HintSentence::NoNumber]);
        return filledPattern(
            patterns[HintSentence::NoNumberMeant], { shortened(reading.meant, kShownNumber) });
    case ValReading::Stop::Whole:
        break;
    }
    return {};
}

} // namespace rotasi
