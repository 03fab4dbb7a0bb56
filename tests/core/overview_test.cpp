// The class overview: a teacher's chat in each form phones export, read into one table per
// task with a row per student; and what a hostile paste is bounded to.

#include "overview/chat_reader.h"
#include "overview/class_overview.h"
#include "overview/link_scan.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

using namespace rotasi;

namespace {

std::string fixture(const std::string& name)
{
    std::ifstream file(ROTASI_TEST_DATA "/overview/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The overview as the drivers print it: "task TARGET", then "row NAME | STEPS | VERDICT".
std::string printed(const ClassOverview& overview)
{
    std::string out;
    for (const OverviewTask& task : overview.tasks) {
        out += "task " + task.target + "\n";
        for (const OverviewRow& row : task.rows)
            out += "row " + row.name + " | " + std::to_string(row.latest.steps) + " | "
                + row.latest.verdict + "\n";
    }
    return out;
}

ClassOverview overviewOf(std::string_view text)
{
    return classOverview(text, Session(), OverviewPatterns(kOverviewSentences));
}

constexpr char kFixtureRows[]
    = "task -840,-1320,-840,-240,-1920,-240\n"
      "row Ani | 2 | Reached in 2 steps.\n"
      "row Budi | 2 | Reached in 2 steps.\n"
      "row Citra | 1 | Not yet: the farthest corner is 3575 twips from its place.\n"
      "row Dewi | 2 | On the outline, but with the corners swapped: A is on C′, C is on A′.\n"
      "row Eko | 0 | The task in this link was left out: step 2 is not an operation of this "
      "program.\n"
      "task 1320,840,240,840,240,1920\n"
      "row Fajar | 1 | Reached in 1 step.\n";

// The same six students in each form of export give the same tables.
TEST(Overview, EachFormOfExportGivesTheSameTables)
{
    for (const char* name : { "kelas_id.txt", "class_en.txt", "kelas_ios.txt" }) {
        const ClassOverview overview = overviewOf(fixture(name));
        EXPECT_EQ(printed(overview), kFixtureRows) << name;
        EXPECT_TRUE(overview.notes.empty()) << name;
        ASSERT_EQ(overview.tasks.size(), 2u) << name;
        EXPECT_EQ(overview.tasks[0].summary, "2 of 5 reached it.") << name;
        EXPECT_EQ(overview.tasks[1].summary, "1 of 1 reached it.") << name;
        // Budi's first try is kept below his latest.
        const OverviewRow& budi = overview.tasks[0].rows[1];
        ASSERT_EQ(budi.earlier.size(), 1u) << name;
        EXPECT_EQ(budi.earlier[0].steps, 1u);
        EXPECT_FALSE(budi.earlier[0].reached);
        EXPECT_EQ(budi.latest.notation,
            (std::vector<std::string> { "Reflection in the X axis", "Reflection in the Y axis" }));
        EXPECT_TRUE(overview.tasks[0].rows[4].latest.refused);
        EXPECT_FALSE(overview.tasks[0].rows[4].latest.farthest);
    }
    EXPECT_EQ(overviewOf(fixture("kelas_id.txt")).tasks[0].rows[1].latest.sent, "2026-12-14 10:40");
    EXPECT_EQ(overviewOf(fixture("class_en.txt")).tasks[1].rows[0].latest.sent, "2026-12-14 12:52");
    EXPECT_EQ(
        overviewOf(fixture("kelas_ios.txt")).tasks[0].rows[0].latest.sent, "2026-12-14 10:31");
}

TEST(Chat, ReadsHeadersSendersAndMessagesOverSeveralLines)
{
    const struct {
        const char* line;
        const char* sender;
        const char* sent;
        bool unreadable;
        const char* text;
    } cases[] = {
        { "14/12/26 10.22 - Ani: halo", "Ani", "2026-12-14 10:22", false, "halo" },
        { "12/14/26, 9:05 PM - Ani: hi", "Ani", "2026-12-14 21:05", false, "hi" },
        { "12/14/26, 12:05\u202fAM - Ani: hi", "Ani", "2026-12-14 00:05", false, "hi" },
        { "\u200e[14/12/2026 10.22.05] \u200eAni Putri: a: b", "Ani Putri", "2026-12-14 10:22",
            false, "a: b" },
        { "[12/14/26, 10:22:05 AM] Ani: hi", "Ani", "2026-12-14 10:22", false, "hi" },
        { "14/12/26 10.22 - Bu Sari membuat grup", "", "2026-12-14 10:22", false,
            "Bu Sari membuat grup" },
        // A header whose date is no real one still starts a message: its date is unknown.
        { "31/02/26 10.22 - Ani: halo", "Ani", "", true, "halo" },
        { "14/12/26 25.22 - Ani: halo", "Ani", "", true, "halo" },
        { "12/14/26, 13:05 PM - Ani: hi", "Ani", "", true, "hi" },
        // Not a header: the text of a message with no sender.
        { "14/12 10.22 - Ani: halo", "", "", false, "14/12 10.22 - Ani: halo" },
        { "https://example.sch.id/?target=1", "", "", false, "https://example.sch.id/?target=1" },
    };
    for (const auto& c : cases) {
        const std::vector<ChatMessage> messages = readChat(c.line);
        ASSERT_EQ(messages.size(), 1u) << c.line;
        EXPECT_EQ(messages[0].sender, c.sender) << c.line;
        EXPECT_EQ(messages[0].sent, c.sent) << c.line;
        EXPECT_EQ(messages[0].dateUnreadable, c.unreadable) << c.line;
        EXPECT_EQ(messages[0].text, c.text) << c.line;
    }
    const std::vector<ChatMessage> two
        = readChat("14/12/26 10.22 - Ani: satu\r\ndua\n\ntiga\n14/12/26 10.23 - Budi: x");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].text, "satu\ndua\n\ntiga");
    EXPECT_EQ(two[1].sender, "Budi");
}

TEST(Chat, PicksOutOnlyTheLinksThisProgramReads)
{
    EXPECT_EQ(
        programLinks("lihat https://example.sch.id/rotasi/?target=1,2,3,4,5,6&langkah=resset, "
                     "dan (http://x.id/?langkah=rotasi:90). juga ?awal=0,0,1,1,2,2 tapi "
                     "bukan https://maps.example/?q=sekolah atau https://x.id/?sx=2 atau "
                     "abc?target=1"),
        (std::vector<std::string> {
            "https://example.sch.id/rotasi/?target=1,2,3,4,5,6&langkah=resset",
            "http://x.id/?langkah=rotasi:90", "?awal=0,0,1,1,2,2" }));
    EXPECT_EQ(programLinks("HTTPS://X.ID/?target=1"),
        (std::vector<std::string> { "HTTPS://X.ID/?target=1" }));
}

// A name is shown as text, whatever it holds, and cut short.
TEST(Overview, NamesAreShownAsTextAndCutShort)
{
    EXPECT_EQ(shownName("<b>Ani</b>"), "<b>Ani</b>");
    EXPECT_EQ(shownName("\u202einA\u202c \u200e Budi\x01\x1b[31m"), "inA Budi[31m");
    EXPECT_EQ(shownName("  Ani \t Putri  "), "Ani Putri");
    EXPECT_EQ(shownName(std::string(10000, 'a')), std::string(kLongestName, 'a') + "…");
    EXPECT_EQ(shownName("\u200f\u2066"), "");
    // Bytes that are no character show as U+FFFD, and never take a control along.
    EXPECT_EQ(shownName("A\x80\x01"
                        "B\xE2\x80"),
        "A\uFFFDB\uFFFD\uFFFD");
    // So do a surrogate, an overlong form and a number beyond U+10FFFF, a U+FFFD for each
    // byte, as both front ends show them: a name holds only well-formed UTF-8.
    EXPECT_EQ(shownName("A\xED\xA0\x80"
                        "B\xE0\x80\xAE"
                        "C\xF4\x90\x80\x80"),
        "A\uFFFD\uFFFD\uFFFDB\uFFFD\uFFFD\uFFFDC\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(Overview, HostilePastesAreBoundedAndSayWhatWasLeftOut)
{
    const std::string link = "https://x.id/?target=0,0,0,0,0,0&langkah=resset\n";
    std::string many;
    for (int i = 0; i < 10000; ++i)
        many += link;
    const ClassOverview lots = overviewOf(many);
    ASSERT_EQ(lots.tasks.size(), 1u);
    // One sender not known: each link a row of its own, the first thousand shown.
    EXPECT_EQ(lots.tasks[0].rows.size(), kMostLinksShown);
    EXPECT_EQ(lots.tasks[0].rows[0].name, "—");
    EXPECT_EQ(lots.notes,
        (std::vector<std::string> {
            "9000 more links were left out: only the first 1000 are shown." }));

    std::string huge(kLargestChat + 100, 'x');
    huge.replace(0, link.size(), link);
    huge.replace(kLargestChat + 10, link.size() - 1, link.substr(0, link.size() - 1));
    const ClassOverview large = overviewOf(huge);
    EXPECT_EQ(large.notes,
        (std::vector<std::string> {
            "The text is longer than 20 MB: only its first 20 MB were read." }));
    EXPECT_EQ(large.tasks.size(), 1u);

    EXPECT_EQ(overviewOf(std::string("PK\x03\x04\0\0binary", 12)).notes,
        (std::vector<std::string> { "This is not a text file, so nothing was read from it." }));
    EXPECT_EQ(overviewOf("tidak ada tautan").notes,
        (std::vector<std::string> { "No link to a task or to steps was found in it." }));

    // A sender not known takes the link's own name, shown as text.
    const ClassOverview named
        = overviewOf("?target=0,0,0,0,0,0&langkah=resset&nama=%3Cscript%3EAni%3C%2Fscript%3E\n"
                     "31/02/26 10.22 - Budi: ?target=0,0,0,0,0,0&langkah=resset;resset");
    ASSERT_EQ(named.tasks.size(), 1u);
    ASSERT_EQ(named.tasks[0].rows.size(), 2u);
    EXPECT_EQ(named.tasks[0].rows[0].name, "<script>Ani</script>");
    EXPECT_EQ(named.tasks[0].rows[1].latest.sent, "the date could not be read");
}

} // namespace
