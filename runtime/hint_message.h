#pragma once

#include "sentences.h"

#include <string>
#include <string_view>

namespace rotasi {

// The sentences of a hint (kHintSentences has their English sources): the number stops at
// a decimal comma, text trails it, or there is no number at the start, with or without
// one further on to suggest.
enum class HintSentence { DecimalComma, Trailing, NoNumber, NoNumberMeant, Count };
extern const SentenceSet kHintSentences;
using HintPatterns = Sentences<HintSentence>;

// The hint for a box whose text Val does not read whole, saying what it read; empty when
// it reads the whole text (an empty box and one of blanks only among them), and when the
// number is too large to read, which the click's failure already says. Both front ends
// show this text.
std::string boxHint(const HintPatterns& patterns, std::string_view text);

} // namespace rotasi
