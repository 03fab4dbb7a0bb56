// libFuzzer target: any text a teacher pastes or drops (anyone in a chat group can write
// it) reads into an overview without a crash, every name shown as well-formed UTF-8 with
// no control or reordering mark and cut short, every row from a link picked out of it, and
// the notes saying what was left out.

#include "overview/chat_reader.h"
#include "overview/class_overview.h"
#include "overview/link_scan.h"
#include "runtime/utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition) std::abort();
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
            check(characterCount(row.name) <= kLongestName + 1);
            for (std::size_t at = 0; at < row.name.size();) {
                const Utf8Sequence character = utf8SequenceAt(row.name, at);
                check(character.whole);
                at += character.length;
            }
            for (const char c : row.name)
                check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
            check(row.name.find("\u202e") == std::string::npos);
        }
    }
    check(rows <= links);
    check(!overview.tasks.empty() || !overview.notes.empty() || links > 0);
    return 0;
}
