#include "language.h"

namespace rotasi {

namespace {

bool isIndonesian(std::string_view tag)
{
    while (!tag.empty() && tag.front() == ' ')
        tag.remove_prefix(1);
    if (tag.size() < 2 || (tag[0] != 'i' && tag[0] != 'I') || (tag[1] != 'd' && tag[1] != 'D'))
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
