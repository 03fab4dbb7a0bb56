#pragma once

#include <cstddef>
#include <string_view>

namespace rotasi {

// UTF-8 read as a browser reads it, for the texts that come from outside: a link's query
// and the names in a teacher's chat.

// What a byte sequence that is no character reads as.
inline constexpr std::string_view kReplacementCharacter = "\uFFFD";

// The bytes from `at` that make one character: a well-formed UTF-8 sequence, or else the
// longest start of one (at least its first byte), which a browser reads as one U+FFFD, as
// Unicode recommends; `whole` says which. Well-formed means no overlong form, no surrogate
// and nothing beyond U+10FFFF.
struct Utf8Sequence {
    std::size_t length;
    bool whole;
};
Utf8Sequence utf8SequenceAt(std::string_view bytes, std::size_t at);

// Characters, not bytes, of well-formed UTF-8.
std::size_t characterCount(std::string_view text);

// Whether one character (the bytes of a well-formed sequence) is a control character,
// U+0000 to U+001F or U+007F to U+009F: none of them a key types into a box.
bool isControlCharacter(std::string_view character);

// Whether a text holds a control character.
bool holdsControlCharacter(std::string_view text);

// Whether one character is a mark that reorders or hides text: U+200B to U+200F (zero
// widths and directions), U+202A to U+202E (embeddings and overrides), U+2060 to U+206F
// (the word joiner, the isolates and the rest of that block) and U+FEFF (the byte order
// mark).
bool isInvisibleMark(std::string_view character);

} // namespace rotasi
