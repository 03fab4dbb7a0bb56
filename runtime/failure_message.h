#pragma once

#include "failure.h"
#include "sentences.h"

#include <string>
#include <string_view>

namespace rotasi {

// The sentences of a failed click (kFailureSentences has their English sources): the
// message without a box to blame and the one naming the box by its placeholder, then the
// cause of each FailureKind, in that enum's order.
enum class FailureSentence { Plain, WithBox, Overflow, Invalid, DivisionByZero, Singular, Count };
extern const SentenceSet kFailureSentences;
using FailurePatterns = Sentences<FailureSentence>;

// The message a person reads when an operation fails: the sentence naming the box when
// there is a placeholder for it, else the plain one, with the failure's cause. Both front
// ends show this text.
std::string failureMessage(const FailurePatterns& patterns, std::string_view operation,
    std::string_view boxPlaceholder, FailureKind kind);

} // namespace rotasi
