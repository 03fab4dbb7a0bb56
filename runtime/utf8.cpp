#include "utf8.h"

namespace rotasi {

namespace {

unsigned char byteAt(std::string_view bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]);
}

// Whether the character's third byte lies from `low` to `high`, behind the two bytes
// `start`.
bool threeBytes(std::string_view character, std::string_view start, unsigned low, unsigned high)
{
    return character.size() == 3 && character.substr(0, 2) == start && byteAt(character, 2) >= low
        && byteAt(character, 2) <= high;
}

} // namespace

Utf8Sequence utf8SequenceAt(std::string_view bytes, std::size_t at)
{
    const unsigned char lead = byteAt(bytes, at);
    if (lead < 0x80) return { 1, true };
    std::size_t length = 0;
    // The second byte's range narrows after some leads: no overlong forms, no surrogates,
    // nothing beyond U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return { 1, false };
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= bytes.size()) return { i, false };
        const unsigned char next = byteAt(bytes, at + i);
        if (next < low || next > high) return { i, false };
        low = 0x80;
        high = 0xBF;
    }
    return { length, true };
}

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

bool isControlCharacter(std::string_view character)
{
    if (character.size() == 1) return byteAt(character, 0) < 0x20 || byteAt(character, 0) == 0x7F;
    return character.size() == 2 && byteAt(character, 0) == 0xC2 && byteAt(character, 1) < 0xA0;
}

// Sequence by sequence: a control byte never hides inside another character's bytes, since
// every byte after a lead is 0x80 or more.
bool holdsControlCharacter(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Sequence sequence = utf8SequenceAt(text, at);
        if (sequence.whole && isControlCharacter(text.substr(at, sequence.length))) return true;
        at += sequence.length;
    }
    return false;
}

bool isInvisibleMark(std::string_view character)
{
    return threeBytes(character, "\xE2\x80", 0x8B, 0x8F)
        || threeBytes(character, "\xE2\x80", 0xAA, 0xAE)
        || threeBytes(character, "\xE2\x81", 0xA0, 0xAF) || character == "\xEF\xBB\xBF";
}

} // namespace rotasi
