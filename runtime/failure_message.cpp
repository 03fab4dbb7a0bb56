#include "failure_message.h"

#include "pattern.h"
#include "sentence_mark.h"

namespace rotasi {

namespace {

constexpr Sentence kFailures[] = {
    //: %1 is the operation's button caption, %2 the cause.
    QT_TRANSLATE_NOOP3(
        "Failure", "%1 could not be done: %2. The triangle was not changed.", "message"),
    //: %1 is the operation's button caption, %2 the box's placeholder, %3 the cause.
    QT_TRANSLATE_NOOP3("Failure",
        "%1 could not be done with the number in box “%2”: %3. The triangle was not changed.",
        "message with box"),
    // The causes, each keyed by its kind's short name (kindName).
    QT_TRANSLATE_NOOP3("Failure", "a number is too large", "overflow"),
    QT_TRANSLATE_NOOP3("Failure", "a calculation has no valid result", "invalid"),
    QT_TRANSLATE_NOOP3("Failure", "a division by zero", "division-by-zero"),
    QT_TRANSLATE_NOOP3("Failure", "the matrix has determinant 0, so it has no inverse", "singular"),
};
static_assert(std::size(kFailures) == FailurePatterns::kCount);
static_assert(FailurePatterns::kCount - static_cast<std::size_t>(FailureSentence::Overflow)
    == kFailureKindCount);

FailureSentence causeOf(FailureKind kind)
{
    return static_cast<FailureSentence>(
        static_cast<int>(FailureSentence::Overflow) + static_cast<int>(kind));
}

} // namespace

const SentenceSet kFailureSentences { "failure", "Failure", kFailures };

std::string failureMessage(const FailurePatterns& patterns, std::string_view operation,
    std::string_view boxPlaceholder, FailureKind kind)
{
    const std::string_view cause = patterns[causeOf(kind)];
    if (boxPlaceholder.empty())
        return filledPattern(patterns[FailureSentence::Plain], { operation, cause });
    return filledPattern(patterns[FailureSentence::WithBox], { operation, boxPlaceholder, cause });
}

} // namespace rotasi
