#pragma once

#include "runtime/sentences.h"
#include "session/session.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rotasi {

// The bounds of what a teacher's paste or files are read to: at most this many bytes of
// text, and of the links found, this many replayed and shown; the rest is counted and
// said to be left out. A name is shown cut to kLongestName characters.
inline constexpr std::size_t kLargestChat = 20 * 1024 * 1024;
inline constexpr std::size_t kMostLinksShown = 1000;
inline constexpr std::size_t kLongestName = 40;

// The overview's sentences (kOverviewSentences has their English sources).
enum class OverviewSentence {
    Reached, // %1 of %2 reached it
    NoTarget, // the table of steps sent with no target
    NoName, // a row whose sender is not known
    DateUnreadable,
    TooLarge, // %1 the size read, in MB
    NotText,
    TooManyLinks, // %1 links left out, %2 the number shown
    NoLinks,
    Name, // the columns
    Sent,
    Steps,
    Verdict,
    Farthest,
    Notation,
    Earlier, // a row's earlier tries: %1 how many
    Count
};
extern const SentenceSet kOverviewSentences;
using OverviewPatterns = Sentences<OverviewSentence>;

// One link a student sent, replayed as opening it would replay it.
struct OverviewTry {
    std::string link;
    std::string sent; // as readChat gives it, or the "date could not be read" sentence
    std::size_t steps = 0;
    std::string verdict; // the verdict, or why the link's task was left out
    bool reached = false;
    bool refused = false;
    std::optional<double> farthest; // twips, where there is a target and it was read
    std::vector<std::string> notation; // each step's operation in the log's notation
};

// A student's row: the name (the chat's sender, else the link's nama=, else the NoName
// sentence), shown as text and cut short; the latest try, and the earlier ones.
struct OverviewRow {
    std::string name;
    OverviewTry latest;
    std::vector<OverviewTry> earlier;
};

// One task: the links with the same target. `target` is "ax,ay,bx,by,cx,cy" as a link
// writes it, empty for steps sent without one (the NoTarget table). Rows in the order the
// chat first names each student.
struct OverviewTask {
    std::string target;
    std::string summary; // "3 of 5 reached it."
    std::vector<OverviewRow> rows;
};

struct ClassOverview {
    std::vector<OverviewTask> tasks;
    std::vector<std::string> notes; // what was left out, and why
};

// Reads a teacher's paste or files (joined as one text) into the class overview. The texts
// are in the language of `language`, the session whose sentences the front end set, and
// of `patterns`. Nothing is fetched: every link is only read and replayed here.
ClassOverview classOverview(
    std::string_view text, const Session& language, const OverviewPatterns& patterns);

// A name as the overview shows it: invisible marks, direction overrides and control
// characters taken out, blanks run together, cut to kLongestName characters with "…".
std::string shownName(std::string_view name);

} // namespace rotasi
