#include "language.h"

namespace rotasi {

namespace {

bool isLetter(char c, char lower)
{
    return c == lower || c == lower - ('a' - 'A');
}

// "id", or "in", the code Java (and so Android and some of its web views) still reports
// for Indonesian, alone or with a region or encoding after it.
bool isIndonesian(std::string_view tag)
{
    while (!tag.empty() && tag.front() == ' ')
        tag.remove_prefix(1);
    if (tag.size() < 2 || !isLetter(tag[0], 'i')
        || !(isLetter(tag[1], 'd') || isLetter(tag[1], 'n')))
        return false;
    return tag.size() == 2 || tag[2] == '-' || tag[2] == '_' || tag[2] == '.';
}

} // namespace

const char* interfaceLanguage(std::string_view wantedTags)
{
    while (!wantedTags.empty()) {
        const std::size_t comma = wantedTags.find(',');
        if (isIndonesian(wantedTags.substr(0, comma))) return "id";
        if (comma == std::string_view::npos) break;
        wantedTags.remove_prefix(comma + 1);
    }
    return "en";
}

} // namespace rotasi
