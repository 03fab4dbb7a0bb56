#pragma once

#include <cstdint>
#include <string>

// The texts that cross between a page and its core's binding, the same for both modules
// (core_binding.cpp, overview_binding.cpp): the page writes a text on its way in into the
// room (rotasi_room) for the function it calls next to take (takeRoom), and a text handed
// out stays in place until the next one is. Each module has one room and one text handed
// out: its page calls it one function at a time. Both exports lists name the two functions
// defined here, and the page calls them alike (web/src/wasm_texts.js).

extern "C" {

// Room for a text of the given length in UTF-8 bytes on its way into the core: the page
// writes it there and then calls the function that takes it.
char* rotasi_room(std::uint32_t bytes);

// "id" or "en" for the languages in the room, comma-separated, chosen as the window chooses.
const char* rotasi_interface_language();

} // extern "C"

namespace rotasi {

// The text the page last wrote into the room, which it leaves empty.
std::string takeRoom();

// Keeps the text until the next one is handed out, for the page to read.
const char* handOut(std::string text);

} // namespace rotasi
