#include "class_overview.h"

#include "chat_reader.h"
#include "link_scan.h"
#include "runtime/number_text.h"
#include "runtime/pattern.h"
#include "runtime/sentence_mark.h"
#include "runtime/utf8.h"
#include "task/link.h"

#include <algorithm>

namespace rotasi {

namespace {

constexpr Sentence kSentences[] = {
    //: Above a task's table: %1 students of the %2 in it reached the target.
    QT_TRANSLATE_NOOP3("Overview", "%1 of %2 reached it.", "reached"),
    QT_TRANSLATE_NOOP3("Overview", "Steps sent without a target", "no target"),
    QT_TRANSLATE_NOOP3("Overview", "—", "no name"),
    QT_TRANSLATE_NOOP3("Overview", "the date could not be read", "date unreadable"),
    //: %1 is the most that is read, in megabytes.
    QT_TRANSLATE_NOOP3(
        "Overview", "The text is longer than %1 MB: only its first %1 MB were read.", "too large"),
    QT_TRANSLATE_NOOP3(
        "Overview", "This is not a text file, so nothing was read from it.", "not text"),
    //: %1 is how many links were left out, %2 how many are shown.
    QT_TRANSLATE_NOOP3(
        "Overview", "%1 more links were left out: only the first %2 are shown.", "too many links"),
    QT_TRANSLATE_NOOP3("Overview", "No link to a task or to steps was found in it.", "no links"),
    QT_TRANSLATE_NOOP3("Overview", "Name", "name column"),
    QT_TRANSLATE_NOOP3("Overview", "Sent", "sent column"),
    QT_TRANSLATE_NOOP3("Overview", "Steps", "steps column"),
    QT_TRANSLATE_NOOP3("Overview", "Verdict", "verdict column"),
    QT_TRANSLATE_NOOP3("Overview", "Farthest corner (twips)", "farthest column"),
    QT_TRANSLATE_NOOP3("Overview", "The steps", "notation column"),
    //: %1 is how many links the student sent before the latest.
    QT_TRANSLATE_NOOP3("Overview", "Earlier tries: %1", "earlier"),
};
static_assert(std::size(kSentences) == OverviewPatterns::kCount);

// A link found, with what the chat says about it.
struct Found {
    std::string sender;
    std::string sent;
    bool dateUnreadable = false;
    std::string link;
};

std::string targetText(const Corners& corners)
{
    std::string text;
    for (const Point& corner : corners)
        text += (text.empty() ? "" : ",") + numberText(corner.x) + "," + numberText(corner.y);
    return text;
}

OverviewTry replayed(const Found& found, const Session& language, const OverviewPatterns& patterns)
{
    Session session;
    session.speakAs(language);
    session.openLink(found.link);
    OverviewTry made;
    made.link = found.link;
    made.sent = found.dateUnreadable ? std::string(patterns[OverviewSentence::DateUnreadable])
                                     : found.sent;
    made.steps = session.record().stepsTaken();
    if (const std::optional<Verdict> verdict = session.verdict()) {
        made.verdict = session.verdictLine();
        made.reached = verdict->kind == Verdict::Kind::Reached;
        made.farthest = verdict->farthest;
    } else if (!session.task()) {
        made.verdict = session.taskLine();
        made.refused = true;
    }
    for (std::size_t row = 1; row <= session.record().size(); ++row)
        made.notation.push_back(session.stepRow(row).operation);
    return made;
}

// The part of a text that is read: all of it up to kLargestChat bytes, else up to the last
// line that ends within them.
std::string_view boundedText(
    std::string_view text, ClassOverview& overview, const OverviewPatterns& patterns)
{
    if (text.size() <= kLargestChat) return text;
    overview.notes.push_back(filledPattern(
        patterns[OverviewSentence::TooLarge], { std::to_string(kLargestChat / (1024 * 1024)) }));
    const std::size_t lineEnd = text.substr(0, kLargestChat).rfind('\n');
    return text.substr(0, lineEnd == std::string_view::npos ? kLargestChat : lineEnd);
}

std::vector<Found> linksFound(std::string_view text)
{
    std::vector<Found> found;
    for (const ChatMessage& message : readChat(text))
        for (std::string& link : programLinks(message.text))
            found.push_back(
                { message.sender, message.sent, message.dateUnreadable, std::move(link) });
    return found;
}

OverviewTask& ensureTask(ClassOverview& overview, const std::string& target)
{
    auto task = std::find_if(overview.tasks.begin(), overview.tasks.end(),
        [&](const OverviewTask& each) { return each.target == target; });
    if (task != overview.tasks.end()) return *task;
    overview.tasks.push_back({ target, {}, {} });
    return overview.tasks.back();
}

void addTry(
    ClassOverview& overview, const Found& found, OverviewTry made, const OverviewPatterns& patterns)
{
    const Link link = readLink(found.link);
    const std::string target = link.target ? targetText(*link.target) : std::string();
    std::string name = shownName(found.sender);
    if (name.empty() && link.name) name = shownName(*link.name);
    const bool named = !name.empty();
    if (!named) name = patterns[OverviewSentence::NoName];

    OverviewTask* task = &ensureTask(overview, target);
    // A name not known is no one in particular: each of its links is a row of its own.
    auto row = std::find_if(task->rows.begin(), task->rows.end(),
        [&](const OverviewRow& each) { return named && each.name == name; });
    if (row == task->rows.end()) {
        task->rows.push_back({ name, std::move(made), {} });
        return;
    }
    row->earlier.push_back(std::move(row->latest));
    row->latest = std::move(made);
}

} // namespace

const SentenceSet kOverviewSentences { "overview", "Overview", kSentences };

ClassOverview classOverview(
    std::string_view text, const Session& language, const OverviewPatterns& patterns)
{
    ClassOverview overview;
    if (text.find('\0') != std::string_view::npos) {
        overview.notes.emplace_back(patterns[OverviewSentence::NotText]);
        return overview;
    }
    std::vector<Found> found = linksFound(boundedText(text, overview, patterns));
    if (found.empty()) overview.notes.emplace_back(patterns[OverviewSentence::NoLinks]);
    if (found.size() > kMostLinksShown) {
        overview.notes.push_back(filledPattern(patterns[OverviewSentence::TooManyLinks],
            { std::to_string(found.size() - kMostLinksShown), std::to_string(kMostLinksShown) }));
        found.resize(kMostLinksShown);
    }
    for (const Found& each : found) {
        // A link with a target and no steps is the task itself, as the teacher posts it:
        // it opens its table, but no one answered with it.
        const Link link = readLink(each.link);
        if (link.target && link.task && link.task->steps.empty()) {
            ensureTask(overview, targetText(*link.target));
            continue;
        }
        addTry(overview, each, replayed(each, language, patterns), patterns);
    }
    for (OverviewTask& task : overview.tasks) {
        if (task.target.empty()) {
            task.summary = patterns[OverviewSentence::NoTarget];
            continue;
        }
        const auto reached = std::count_if(task.rows.begin(), task.rows.end(),
            [](const OverviewRow& row) { return row.latest.reached; });
        task.summary = filledPattern(patterns[OverviewSentence::Reached],
            { std::to_string(reached), std::to_string(task.rows.size()) });
    }
    return overview;
}

std::string shownName(std::string_view name)
{
    std::string shown;
    std::size_t characters = 0;
    bool blank = false;
    for (std::size_t i = 0; i < name.size();) {
        const Utf8Sequence sequence = utf8SequenceAt(name, i);
        // A byte that starts no well-formed character shows as U+FFFD, as a browser shows
        // it, and the bytes after it are read afresh.
        const std::string_view character
            = sequence.whole ? name.substr(i, sequence.length) : kReplacementCharacter;
        i += sequence.whole ? sequence.length : 1;
        // Controls, and the marks that reorder or hide text, are taken out.
        if (isControlCharacter(character) || isInvisibleMark(character)) continue;
        if (character == " " || character == "\t") {
            blank = !shown.empty();
            continue;
        }
        if (characters + (blank ? 1 : 0) >= kLongestName) {
            shown += "…";
            return shown;
        }
        if (blank) {
            shown += ' ';
            ++characters;
            blank = false;
        }
        shown += character;
        ++characters;
    }
    return shown;
}

} // namespace rotasi
