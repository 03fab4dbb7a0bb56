#pragma once

#include "guide.h"
#include "record/log_text.h"
#include "record/step_record.h"
#include "record/step_text.h"
#include "runtime/failure.h"
#include "runtime/failure_message.h"
#include "runtime/hint_message.h"
#include "scene/scene.h"
#include "task/link.h"
#include "task/replay.h"
#include "task/verdict.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rotasi {

class PanelView;

// The sets of sentences a Session fills in, in the order kSentenceSets lists them: the
// page hands its translations over by these numbers, which the form's JSON carries.
enum class SentenceSetName { Hint, Failure, Steps, StepColumns, Verdict, Task, Count };
extern const std::array<SentenceSet, static_cast<std::size_t>(SentenceSetName::Count)>
    kSentenceSets;

// What opening a link gave a front end to show: the texts it puts in the boxes and the
// option it selects, whether the log should open to show its task (or why the task was
// left out), and where its steps' replay stopped, if one failed.
struct OpenedLink {
    std::array<std::optional<std::string>, kBoxCount> boxes;
    std::optional<Option> option;
    bool showsTask = false;
    std::optional<ReplayStop> stop;
};

// One student's whole state, as both front ends hold it: the scene, the record of steps,
// a teacher's task and what a link's task could not be read as, and the sentences in the
// student's language. A front end hands over its panel and its translations, asks for
// clicks, undo and redo, and shows what this says; every rule stays here.
class Session {
public:
    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const Scene& scene() const { return scene_; }
    const StepRecord& record() const { return record_; }

    // Takes the translation of sentence `index` of a set (SentenceSetName); numbers past
    // either end are ignored. Until then each sentence is its English source.
    void setSentence(std::size_t set, std::size_t index, std::string text);
    // Takes every sentence of another session, in its language.
    void speakAs(const Session& other);

    // Runs a command button's handler on the panel through the record, which keeps the
    // step. A failure leaves the scene and the record as they were and is returned.
    // "Start triangle" (Command::Start) puts the triangle on the corners typed and begins
    // the record anew from them: step 0 shows them, and resset returns to them.
    std::optional<Failure> click(Command command, const PanelView& panel);
    // The last step undone, or the last one undone redone; nothing when there is none.
    void undo();
    void redo();

    // The mirror line or centre the last click left on the drawing, when it was one of the
    // second panel's; the next step, an undo or a redo takes it away.
    std::optional<Guide> guide() const;

    // Opens a teacher's link, or its query alone: puts the triangle on its start, if it
    // gives one, keeps its task and what of it could not be read, and replays the task's
    // steps (stopping, as a click would, at one that fails).
    OpenedLink openLink(std::string_view link);
    const std::optional<Task>& task() const { return task_; }
    // Begins anew, as a session just made: the designed start, no steps, no task; the
    // sentences stay. A link opened after it replays as in a new window (the class overview
    // opens each student's link so, one after the other).
    void startAnew();
    // The task's target, when the link gave a task with one.
    const std::optional<Corners>& target() const;

    // The task in one sentence, why a link's task was left out, or nothing.
    std::string taskLine() const;
    // How the triangle stands against the task's target, or nothing without one.
    std::string verdictLine() const;
    std::optional<Verdict> verdict() const;
    // The query of a link to hand out, without "?": with `withSteps` false, a task whose
    // target is the triangle as it stands; otherwise the task's target (the triangle as it
    // stands where there is none) with the steps that replay to it. Nothing when the steps
    // cannot be sent, which cannotSendLine() says.
    std::optional<std::string> taskQuery(bool withSteps, std::string_view name = {}) const;
    std::string cannotSendLine() const;

    // Row `row` of the log (0 the start) and the composition below the rows.
    StepRow stepRow(std::size_t row) const;
    std::string compositionLine() const;
    // The log's column headers, in StepColumn order.
    std::string_view columnName(StepColumn column) const;

    // The hint beside a box for its text, empty when Val reads it whole.
    std::string boxHint(std::string_view boxText) const;
    // The sentence for a failed operation, naming the box by its placeholder when there is
    // one ("" for none).
    std::string failureLine(
        std::string_view operation, std::string_view boxPlaceholder, FailureKind kind) const;

private:
    std::optional<Failure> setStart(const PanelView& panel);

    Scene scene_;
    StepRecord record_ { scene_ };
    std::optional<Task> task_;
    // The corners of the start as typed, where one was set: a link carries them as typed.
    std::optional<StartNumbers> start_;
    bool showsGuide_ = false;
    LinkProblem linkProblem_ = LinkProblem::None;
    std::size_t linkProblemStep_ = 0;

    HintPatterns hints_ { kHintSentences };
    FailurePatterns failures_ { kFailureSentences };
    StepPatterns steps_ { kStepSentences };
    Sentences<StepColumn> columns_ { kStepColumnNames };
    VerdictPatterns verdicts_ { kVerdictSentences };
    TaskPatterns tasks_ { kTaskSentences };
};

} // namespace rotasi
