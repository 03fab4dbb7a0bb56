#include "query.h"

#include "runtime/utf8.h"

namespace rotasi {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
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
    std::string text8(read.size() * kReplacementCharacter.size(), '\0');
    std::size_t length = 0;
    for (std::size_t at = 0; at < read.size();) {
        const Utf8Sequence sequence = utf8SequenceAt(read, at);
        const std::string_view piece = sequence.whole
            ? std::string_view(read.data() + at, sequence.length)
            : kReplacementCharacter;
        for (const char byte : piece)
            text8[length++] = byte;
        at += sequence.length;
    }
    text8.resize(length);
    return text8;
}

} // namespace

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
