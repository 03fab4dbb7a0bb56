#include "log_text.h"

#include <optional>

namespace rotasi {

namespace {

constexpr std::string_view kTrueMinus = "\u2212";
constexpr std::string_view kNoBreakSpace = "\u00A0";

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A matrix entry as the log writes one: digits with a sign, a point or an exponent.
bool isEntryCharacter(char c)
{
    return isDigit(c) || c == '-' || c == '.' || c == 'e' || c == '+';
}

// The entry at `at` up to `end`, moving `at` past it; nothing when there is none.
std::optional<std::string_view> entryAt(std::string_view text, std::size_t& at, char end)
{
    const std::size_t from = at;
    while (at < text.size() && isEntryCharacter(text[at]))
        ++at;
    if (at == from || at >= text.size() || text[at] != end) return std::nullopt;
    const std::string_view entry = text.substr(from, at - from);
    ++at;
    return entry;
}

// The matrix "[a b; c d]" starting at `at`, and where it ends; nothing when the bracket
// there opens anything else ("M[y = x]").
std::optional<std::array<std::string_view, 4>> matrixAt(std::string_view text, std::size_t& end)
{
    std::size_t at = end + 1;
    std::array<std::string_view, 4> entries;
    const char ends[] = { ' ', ';', ' ', ']' };
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<std::string_view> entry = entryAt(text, at, ends[i]);
        if (!entry) return std::nullopt;
        entries[i] = *entry;
        if (i == 1) {
            if (at >= text.size() || text[at] != ' ') return std::nullopt;
            ++at;
        }
    }
    end = at;
    return entries;
}

} // namespace

std::string logText(std::string_view text)
{
    std::string shown;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '[') ++depth;
        if ((c == ')' || c == ']') && depth > 0) --depth;
        const bool signsNumber = c == '-' && i + 1 < text.size()
            && (isDigit(text[i + 1]) || text[i + 1] == '.')
            && (i == 0 || (!isDigit(text[i - 1]) && text[i - 1] != 'e'));
        if (signsNumber) {
            shown += kTrueMinus;
        } else if (c == ' ' && depth > 0 && i > 0 && text[i - 1] == ',') {
            shown += kNoBreakSpace;
        } else {
            shown += c;
        }
    }
    return shown;
}

std::vector<LogPart> logParts(std::string_view text)
{
    std::vector<LogPart> parts;
    std::size_t textFrom = 0;
    for (std::size_t at = text.find('['); at != std::string_view::npos;
         at = text.find('[', at + 1)) {
        std::size_t end = at;
        const std::optional<std::array<std::string_view, 4>> entries = matrixAt(text, end);
        if (!entries) continue;
        if (at > textFrom)
            parts.push_back({ false, logText(text.substr(textFrom, at - textFrom)), {} });
        LogPart matrix { true, {}, {} };
        for (std::size_t i = 0; i < 4; ++i)
            matrix.entries[i] = logText((*entries)[i]);
        parts.push_back(std::move(matrix));
        textFrom = end;
        at = end - 1;
    }
    if (textFrom < text.size()) parts.push_back({ false, logText(text.substr(textFrom)), {} });
    return parts;
}

std::string plainText(std::string_view shown)
{
    std::string plain;
    for (std::size_t i = 0; i < shown.size();) {
        if (shown.substr(i).starts_with(kTrueMinus)) {
            plain += '-';
            i += kTrueMinus.size();
        } else if (shown.substr(i).starts_with(kNoBreakSpace)) {
            plain += ' ';
            i += kNoBreakSpace.size();
        } else {
            plain += shown[i++];
        }
    }
    return plain;
}

} // namespace rotasi
