#include "link_scan.h"

#include "task/query.h"

#include <algorithm>
#include <cctype>

namespace rotasi {

namespace {

// Where an address ends: a blank, a quote or an angle bracket, or a byte no address holds.
bool endsAddress(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F || c == '"' || c == '<' || c == '>' || c == '`'
        || byte >= 0x80;
}

bool startsWithAddress(std::string_view text)
{
    const auto startsWithFolded = [&](std::string_view prefix) {
        if (text.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
        return true;
    };
    return startsWithFolded("https://") || startsWithFolded("http://");
}

bool readsAsOurs(std::string_view link)
{
    for (const auto& [key, value] : queryParameters(queryOf(link)))
        if (key == "target" || key == "langkah" || key == "awal") return true;
    return false;
}

} // namespace

std::vector<std::string> programLinks(std::string_view text)
{
    std::vector<std::string> links;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool startsWord = at == 0 || endsAddress(text[at - 1]) || text[at - 1] == '(';
        if (!startsWord) continue;
        const std::string_view rest = text.substr(at);
        if (!startsWithAddress(rest) && !rest.starts_with('?')) continue;
        std::size_t end = 0;
        while (end < rest.size() && !endsAddress(rest[end]))
            ++end;
        std::string_view link = rest.substr(0, end);
        while (!link.empty()
            && std::string_view(".,;:!?)'").find(link.back()) != std::string_view::npos)
            link.remove_suffix(1);
        if (readsAsOurs(link)) links.emplace_back(link);
        at += std::max<std::size_t>(end, 1) - 1;
    }
    return links;
}

} // namespace rotasi
