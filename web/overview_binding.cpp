// The class overview's narrow face to its page (rekap.html): a plain C interface over the
// core's classOverview, built as a WebAssembly module of its own so that the main page's
// core carries none of it. The page hands over its translations and a teacher's text,
// and reads the overview back as JSON; every rule stays in the core. The functions the
// page may call are listed in overview_exports.json, from which the build exports them.

#include "binding_texts.h"
#include "form/form_json.h"
#include "overview/class_overview.h"
#include "runtime/number_text.h"
#include "session/session.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace {

using namespace rotasi;

// The session's sentences the overview says anything with: each step's notation, the
// verdict and the task's lines. The page hands them over by their place here, the
// overview's own sentences last.
constexpr std::array kSessionSets {
    SentenceSetName::Steps,
    SentenceSetName::Verdict,
    SentenceSetName::Task,
};

struct BindingState {
    Session language; // holds the sentences in the page's language
    OverviewPatterns patterns { kOverviewSentences };
};

BindingState& state()
{
    static BindingState instance;
    return instance;
}

std::string sentenceSets()
{
    std::array<SentenceSet, kSessionSets.size() + 1> sets {};
    for (std::size_t i = 0; i < kSessionSets.size(); ++i)
        sets[i] = kSentenceSets[static_cast<std::size_t>(kSessionSets[i])];
    sets.back() = kOverviewSentences;
    return sentenceSetsJson(sets);
}

std::string tryJson(const OverviewTry& made)
{
    std::string notation;
    for (const std::string& step : made.notation)
        notation += (notation.empty() ? "" : ",") + jsonString(step);
    return "{\"link\":" + jsonString(made.link) + ",\"sent\":" + jsonString(made.sent)
        + ",\"steps\":" + std::to_string(made.steps) + ",\"verdict\":" + jsonString(made.verdict)
        + ",\"reached\":" + (made.reached ? "true" : "false")
        + ",\"refused\":" + (made.refused ? "true" : "false") + ",\"farthest\":"
        + (made.farthest ? jsonString(shortDecimalText(std::round(*made.farthest)))
                         : std::string("null"))
        + ",\"notation\":[" + notation + "]}";
}

std::string rowJson(const OverviewRow& row)
{
    std::string earlier;
    for (const OverviewTry& made : row.earlier)
        earlier += (earlier.empty() ? "" : ",") + tryJson(made);
    return "{\"name\":" + jsonString(row.name) + ",\"latest\":" + tryJson(row.latest)
        + ",\"earlier\":[" + earlier + "]}";
}

std::string overviewJson(const ClassOverview& overview)
{
    std::string tasks;
    for (const OverviewTask& task : overview.tasks) {
        std::string rows;
        for (const OverviewRow& row : task.rows)
            rows += (rows.empty() ? "" : ",") + rowJson(row);
        tasks += (tasks.empty() ? "" : ",") + std::string("{\"target\":") + jsonString(task.target)
            + ",\"summary\":" + jsonString(task.summary) + ",\"rows\":[" + rows + "]}";
    }
    std::string notes;
    for (const std::string& note : overview.notes)
        notes += (notes.empty() ? "" : ",") + jsonString(note);
    return "{\"tasks\":[" + tasks + "],\"notes\":[" + notes + "]}";
}

} // namespace

extern "C" {

// The room for texts on their way in (rotasi_room) and the language chosen for those in it
// (rotasi_interface_language) are both modules' (binding_texts.h). Here rotasi_set_sentence
// and rotasi_overview_read take a text from the room.

// What the page needs to know first, as JSON: {"largestChat": the most bytes read of a
// text, "sentences": the sets it hands over (as sentenceSetsJson writes them), in the order
// rotasi_set_sentence numbers them}.
const char* rotasi_overview_form()
{
    return handOut("{\"largestChat\":" + std::to_string(kLargestChat)
        + ",\"sentences\":" + sentenceSets() + "}");
}

// Takes the text in the room as sentence `index` of set `set`, numbered as the form's
// "sentences" lists them.
void rotasi_set_sentence(int set, int index)
{
    if (set < 0 || index < 0) return;
    const auto at = static_cast<std::size_t>(set);
    if (at < kSessionSets.size()) {
        state().language.setSentence(static_cast<std::size_t>(kSessionSets[at]),
            static_cast<std::size_t>(index), takeRoom());
    } else if (at == kSessionSets.size()) {
        state().patterns.set(static_cast<std::size_t>(index), takeRoom());
    }
}

// The overview of the text in the room, as JSON: {"tasks": [{"target", "summary", "rows":
// [{"name", "latest": TRY, "earlier": [TRY...]}]}], "notes": [...]}, where a TRY is
// {"link", "sent", "steps", "verdict", "reached", "refused", "farthest" (whole twips as
// text, rounded as the verdict rounds them, or null), "notation": [...]} (see ClassOverview).
const char* rotasi_overview_read()
{
    const std::string text = takeRoom();
    return handOut(overviewJson(classOverview(text, state().language, state().patterns)));
}

} // extern "C"
