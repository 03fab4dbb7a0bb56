#pragma once

#include <string_view>

namespace rotasi {

// The interface's language for the languages a person asks for, given as a comma-separated
// list of tags ("en-GB,id-ID"): "id" whenever any of them is Indonesian ("id", "id-ID",
// "id_ID", or by its old code "in", "in-ID"), "en" otherwise. Both the window and the page
// choose through this.
const char* interfaceLanguage(std::string_view wantedTags);

} // namespace rotasi
