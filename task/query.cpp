#include "query.h"

namespace rotasi {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The bytes from `at` that make one character: a well-formed UTF-8 sequence, or else the
// longest start of one (at least its first byte), which a browser reads as one U+FFFD, as
// Unicode recommends; `whole` says which.
struct Sequence {
    std::size_t length;
    bool whole;
};

Sequence sequenceAt(std::string_view bytes, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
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
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if (next < low || next > high) return { i, false };
        low = 0x80;
        high = 0xBF;
    }
    return { length, true };
}

// As a browser reads a query's name or value: "+" is a blank, %XX a byte, and bytes that
// are not well-formed UTF-8 become U+FFFD, one for each start of a sequence cut short.
// Both passes write by index into a string sized for the longest outcome, then cut it to
// length: a link of 200 steps holds thousands of characters, and a call per character
// costs several times the character's work in the page's build of the core.
std::string decoded(std::string_view text)
{
    std::string bytes(text.size(), '\0');
    std::size_t size = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '+') {
            bytes[size++] = ' ';
        } else if (text[at] == '%' && at + 2 < text.size() && hexValue(text[at + 1]) >= 0
            && hexValue(text[at + 2]) >= 0) {
            bytes[size++] = static_cast<char>(hexValue(text[at + 1]) * 16 + hexValue(text[at + 2]));
            at += 2;
        } else {
            bytes[size++] = text[at];
        }
    }
    const std::string_view read(bytes.data(), size);
    // Each byte gives at most one U+FFFD, three bytes.
    constexpr std::string_view kReplacement = "\uFFFD";
    std::string text8(read.size() * kReplacement.size(), '\0');
    std::size_t length = 0;
    for (std::size_t at = 0; at < read.size();) {
        const Sequence sequence = sequenceAt(read, at);
        const std::string_view piece
            = sequence.whole ? std::string_view(read.data() + at, sequence.length) : kReplacement;
        for (const char byte : piece)
            text8[length++] = byte;
        at += sequence.length;
    }
    text8.resize(length);
    return text8;
}

} // namespace

// Characters, not bytes, of well-formed UTF-8.
std::size_t characters(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// U+0000 to U+001F, U+007F to U+009F: none of them a key types into a box.
bool holdsControlCharacter(std::string_view text)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x20 || byte == 0x7F) return true;
        if (byte == 0xC2 && at + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[at + 1]);
            if (next >= 0x80 && next <= 0x9F) return true;
        }
    }
    return false;
}

// The query of a link or the query alone, without "?" and without a fragment.
std::string_view queryOf(std::string_view link)
{
    if (const std::size_t question = link.find('?'); question != std::string_view::npos)
        link.remove_prefix(question + 1);
    else if (link.find('=') == std::string_view::npos)
        return {};
    return link.substr(0, link.find('#'));
}

// Each name's values, in order.
std::vector<std::pair<std::string, std::string>> queryParameters(std::string_view query)
{
    std::vector<std::pair<std::string, std::string>> found;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        if (!pair.empty()) {
            const std::size_t equals = pair.find('=');
            found.emplace_back(decoded(pair.substr(0, equals)),
                equals == std::string_view::npos ? std::string()
                                                 : decoded(pair.substr(equals + 1)));
        }
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return found;
}

} // namespace rotasi
