// libFuzzer target: any text a teacher pastes or drops (anyone in a chat group can write
// it) reads into an overview without a crash, every name shown as text with no control or
// reordering mark and cut short, every row from a link picked out of it, and the notes
// saying what was left out.

#include "overview/chat_reader.h"
#include "overview/class_overview.h"
#include "overview/link_scan.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition) std::abort();
}

std::size_t characters(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace rotasi;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static const Session language;
    static const OverviewPatterns patterns(kOverviewSentences);
    const ClassOverview overview = classOverview(text, language, patterns);

    std::size_t links = 0;
    for (const ChatMessage& message : readChat(text))
        links += programLinks(message.text).size();
    std::size_t rows = 0;
    for (const OverviewTask& task : overview.tasks) {
        for (const OverviewRow& row : task.rows) {
            rows += 1 + row.earlier.size();
            check(characters(row.name) <= kLongestName + 1);
            for (const char c : row.name)
                check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
            check(row.name.find("\u202e") == std::string::npos);
        }
    }
    check(rows <= links);
    check(!overview.tasks.empty() || !overview.notes.empty() || links > 0);
    return 0;
}
