#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rotasi {

// One message of a chat export, as a phone writes one: who sent it, when, and its text,
// which may run over several lines. A system line ("Messages are end-to-end encrypted")
// and the lines of a plain text of links have no sender.
struct ChatMessage {
    std::string sender; // as the chat names them, invisible marks and controls taken out
    std::string sent; // "2026-12-14 10:22", empty where not known
    bool dateUnreadable = false; // a message's header whose date or time is no real one
    std::string text;
};

// Reads a chat export, or any text: the phone exports in Indonesian and in English
// ("14/12/26 10.22 - Nama: ...", "12/14/26, 10:22 AM - Name: ..."), the bracketed ones
// ("[14/12/26 10.22.05] Nama: ...") with their invisible direction marks, and anything
// else as lines of a message with no sender. A line that starts no message belongs to
// the message before it.
std::vector<ChatMessage> readChat(std::string_view text);

} // namespace rotasi
