#include "session.h"

#include "runtime/number_text.h"
#include "runtime/pattern.h"
#include "runtime/val.h"
#include "scene/caption.h"

#include <utility>

namespace rotasi {

const std::array<SentenceSet, static_cast<std::size_t>(SentenceSetName::Count)> kSentenceSets {
    kHintSentences,
    kFailureSentences,
    kStepSentences,
    kStepColumnNames,
    kVerdictSentences,
    kTaskSentences,
};

Session::Session() = default;

void Session::setSentence(std::size_t set, std::size_t index, std::string text)
{
    switch (static_cast<SentenceSetName>(set)) {
    case SentenceSetName::Hint:
        return hints_.set(index, std::move(text));
    case SentenceSetName::Failure:
        return failures_.set(index, std::move(text));
    case SentenceSetName::Steps:
        return steps_.set(index, std::move(text));
    case SentenceSetName::StepColumns:
        return columns_.set(index, std::move(text));
    case SentenceSetName::Verdict:
        return verdicts_.set(index, std::move(text));
    case SentenceSetName::Task:
        return tasks_.set(index, std::move(text));
    case SentenceSetName::Count:
        break;
    }
}

std::optional<Failure> Session::click(Command command, const PanelView& panel)
{
    if (!isStep(command)) return setStart(panel);
    try {
        record_.run(command, scene_, panel);
    } catch (const Failure& failure) {
        return failure;
    }
    showsGuide_ = true;
    return std::nullopt;
}

std::optional<Failure> Session::setStart(const PanelView& panel)
{
    StartNumbers numbers {};
    try {
        const auto boxes = commandBoxes(Command::Start);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            numbers[i] = Val(panel.text(boxes[i]));
        runCommand(Command::Start, scene_, panel);
    } catch (const Failure& failure) {
        return failure;
    }
    start_ = numbers;
    record_ = StepRecord(scene_);
    showsGuide_ = false;
    return std::nullopt;
}

void Session::undo()
{
    record_.undo(scene_);
    showsGuide_ = false;
}

void Session::redo()
{
    record_.redo(scene_);
    showsGuide_ = false;
}

std::optional<Guide> Session::guide() const
{
    if (!showsGuide_ || record_.size() == 0) return std::nullopt;
    return guideOf(record_.step(record_.size() - 1), scene_);
}

OpenedLink Session::openLink(std::string_view text)
{
    Link link = readLink(text);
    OpenedLink opened { std::move(link.boxes), link.option, false, std::nullopt };
    task_ = std::move(link.task);
    linkProblem_ = link.problem;
    linkProblemStep_ = link.problemStep;
    showsGuide_ = false;
    if (link.start) {
        TaskStep start { Command::Start, { link.start->begin(), link.start->end() }, std::nullopt };
        if (setStart(panelOf(start))) {
            // Too near the edge of what can be drawn once the origin is added.
            task_.reset();
            linkProblem_ = LinkProblem::StartRange;
        }
    }
    opened.showsTask = task_ || linkProblem_ != LinkProblem::None;
    if (task_) opened.stop = replaySteps(task_->steps, record_, scene_);
    return opened;
}

void Session::startAnew()
{
    scene_ = Scene();
    record_ = StepRecord(scene_);
    task_.reset();
    start_.reset();
    showsGuide_ = false;
    linkProblem_ = LinkProblem::None;
    linkProblemStep_ = 0;
}

const std::optional<Corners>& Session::target() const
{
    static const std::optional<Corners> none;
    return task_ ? task_->target : none;
}

std::string Session::taskLine() const
{
    switch (linkProblem_) {
    case LinkProblem::None:
        return target() ? std::string(tasks_[TaskSentence::Task]) : std::string();
    case LinkProblem::Tolerance:
        return filledPattern(
            tasks_[TaskSentence::RefusedTolerance], { shortDecimalText(kLargestTolerance) });
    case LinkProblem::TooManySteps:
        return filledPattern(tasks_[TaskSentence::RefusedTooMany], { std::to_string(kMostSteps) });
    default:
        return filledPattern(tasks_[refusalOf(linkProblem_)], { std::to_string(linkProblemStep_) });
    }
}

std::string Session::verdictLine() const
{
    const std::optional<Verdict> now = verdict();
    return now ? verdictText(verdicts_, *now) : std::string();
}

std::optional<Verdict> Session::verdict() const
{
    if (!target()) return std::nullopt;
    return verdictOf(*task_, triangleVertices(scene_), record_.stepsTaken());
}

void Session::speakAs(const Session& other)
{
    hints_ = other.hints_;
    failures_ = other.failures_;
    steps_ = other.steps_;
    columns_ = other.columns_;
    verdicts_ = other.verdicts_;
    tasks_ = other.tasks_;
}

std::optional<std::string> Session::taskQuery(bool withSteps, std::string_view name) const
{
    Task sent;
    sent.target = withSteps && target() ? target() : triangleVertices(scene_);
    if (task_) sent.tolerance = task_->tolerance;
    if (!scene_.hasDesignedStart()) sent.start = start_;
    if (withSteps && !name.empty()) sent.name = std::string(name);
    if (withSteps) {
        std::optional<std::vector<TaskStep>> steps = stepsToSend(record_);
        if (!steps) return std::nullopt;
        sent.steps = std::move(*steps);
    }
    return rotasi::taskQuery(sent);
}

std::string Session::cannotSendLine() const
{
    return filledPattern(tasks_[TaskSentence::TooManyToSend], { std::to_string(kMostSteps) });
}

StepRow Session::stepRow(std::size_t row) const
{
    return rotasi::stepRow(steps_, record_, row);
}

std::string Session::compositionLine() const
{
    return compositionText(steps_, record_, scene_);
}

std::string_view Session::columnName(StepColumn column) const
{
    return columns_[column];
}

std::string Session::boxHint(std::string_view boxText) const
{
    return rotasi::boxHint(hints_, boxText);
}

std::string Session::failureLine(
    std::string_view operation, std::string_view boxPlaceholder, FailureKind kind) const
{
    return failureMessage(failures_, operation, boxPlaceholder, kind);
}

} // namespace rotasi
