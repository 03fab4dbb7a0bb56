#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rotasi {

// The links in a text that this program reads, whatever their host, in order: each http
// or https address and each bare query ("?target=..."), ending at a blank or a character
// no address holds, without the punctuation a sentence puts after it, and kept only where
// its query gives a task or steps (target=, langkah= or awal=).
std::vector<std::string> programLinks(std::string_view text);

} // namespace rotasi
