#include "link.h"

#include "query.h"
#include "runtime/failure.h"
#include "runtime/number_text.h"
#include "runtime/sentence_mark.h"
#include "runtime/val.h"

#include <cmath>
#include <utility>
#include <vector>

namespace rotasi {

namespace {

constexpr Sentence kTaskLines[] = {
    QT_TRANSLATE_NOOP3("Task", "Bring the green triangle onto the dashed outline.", "task"),
    QT_TRANSLATE_NOOP3(
        "Task", "The task in this link was left out: the link is too long.", "refused, too long"),
    QT_TRANSLATE_NOOP3("Task", "The task in this link was left out: its target is not six numbers.",
        "refused, target"),
    QT_TRANSLATE_NOOP3("Task",
        "The task in this link was left out: a corner of its target is too far away.",
        "refused, target range"),
    //: %1 is the largest tolerance, in twips.
    QT_TRANSLATE_NOOP3("Task",
        "The task in this link was left out: its tolerance is not a number from 0 to %1.",
        "refused, tolerance"),
    //: %1 is the number of the step, counted from 1.
    QT_TRANSLATE_NOOP3("Task",
        "The task in this link was left out: step %1 is not an operation of this program.",
        "refused, step unknown"),
    //: %1 is the number of the step, counted from 1.
    QT_TRANSLATE_NOOP3("Task",
        "The task in this link was left out: the numbers of step %1 cannot be read.",
        "refused, step numbers"),
    //: %1 is the most steps a link may carry.
    QT_TRANSLATE_NOOP3("Task", "The task in this link was left out: it has more than %1 steps.",
        "refused, too many"),
    //: %1 is the most steps a link may carry.
    QT_TRANSLATE_NOOP3("Task",
        "More than %1 steps since the last resset: a link cannot carry them.", "too many steps"),
};
static_assert(std::size(kTaskLines) == TaskPatterns::kCount);

// A box's name in a link: its name on the window without "txt_".
std::string linkBoxName(std::size_t box)
{
    const std::string_view name = kBoxNames[box];
    constexpr std::string_view prefix = "txt_";
    return std::string(name.starts_with(prefix) ? name.substr(prefix.size()) : name);
}

struct CommandName {
    const char* name;
    Command command;
    std::size_t numbers;
};
constexpr CommandName kCommandNames[] = {
    { "translasi", Command::Translasi, 2 },
    { "skala", Command::Skala, 2 },
    { "refleksi", Command::Refleksi, 0 },
    { "rotasi", Command::Rotasi, 1 },
    { "shear", Command::Shear, 2 },
    { "resset", Command::Reset, 0 },
};

// A number as a link writes it: all of the text, as Val reads it, finite.
std::optional<double> strictNumber(std::string_view text)
{
    const LeadingNumber number = leadingNumber(text);
    if (!number.found || number.signAt != 0 || number.end != text.size()) return std::nullopt;
    try {
        return Val(text);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

std::optional<std::vector<double>> strictNumbers(std::string_view text)
{
    std::vector<double> numbers;
    for (const std::string_view part : split(text, ',')) {
        const std::optional<double> number = strictNumber(part);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

// One step of langkah=, or the problem with it.
std::pair<std::optional<TaskStep>, LinkProblem> readStep(std::string_view text)
{
    const std::size_t colon = text.find(':');
    const std::string_view name = text.substr(0, colon);
    const std::string_view rest
        = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    for (const CommandName& known : kCommandNames) {
        if (name != known.name) continue;
        TaskStep step { known.command, {}, std::nullopt };
        if (known.command == Command::Refleksi) {
            if (colon == std::string_view::npos) return { step, LinkProblem::None };
            if (rest == "x") step.axis = Option::Option1;
            if (rest == "y") step.axis = Option::Option2;
            if (!step.axis) return { std::nullopt, LinkProblem::StepNumbers };
            return { step, LinkProblem::None };
        }
        if (known.numbers == 0)
            return colon == std::string_view::npos
                ? std::pair { std::optional(step), LinkProblem::None }
                : std::pair { std::optional<TaskStep>(), LinkProblem::StepNumbers };
        const std::optional<std::vector<double>> numbers
            = colon == std::string_view::npos ? std::nullopt : strictNumbers(rest);
        if (!numbers || numbers->size() != known.numbers)
            return { std::nullopt, LinkProblem::StepNumbers };
        step.numbers = *numbers;
        return { step, LinkProblem::None };
    }
    return { std::nullopt, LinkProblem::StepUnknown };
}

// The task part of a link (target=, toleransi=, langkah=), each key read by `once`.
void readTask(Link& link, const auto& once)
{
    const std::optional<std::string> target = once("target");
    const std::optional<std::string> tolerance = once("toleransi");
    const std::optional<std::string> steps = once("langkah");
    // Without a target and without a step there is nothing to do.
    if (!target && (!steps || steps->empty())) return;

    Task task;
    if (target) {
        const std::optional<std::vector<double>> numbers = strictNumbers(*target);
        if (!numbers || numbers->size() != 6) {
            link.problem = LinkProblem::Target;
            return;
        }
        Corners corners;
        for (std::size_t i = 0; i < 3; ++i) {
            const double x = (*numbers)[2 * i];
            const double y = (*numbers)[2 * i + 1];
            if (std::fabs(x) > kFarthestCorner || std::fabs(y) > kFarthestCorner) {
                link.problem = LinkProblem::TargetRange;
                return;
            }
            corners[i] = { static_cast<float>(x), static_cast<float>(y) };
        }
        task.target = corners;
    }
    if (tolerance) {
        const std::optional<double> value = strictNumber(*tolerance);
        if (!value || *value < 0 || *value > kLargestTolerance) {
            link.problem = LinkProblem::Tolerance;
            return;
        }
        task.tolerance = *value;
    }
    if (steps && !steps->empty()) {
        const std::vector<std::string_view> texts = split(*steps, ';');
        if (texts.size() > kMostSteps) {
            link.problem = LinkProblem::TooManySteps;
            return;
        }
        for (std::size_t index = 0; index < texts.size(); ++index) {
            auto [step, problem] = readStep(texts[index]);
            if (!step) {
                link.problem = problem;
                link.problemStep = index + 1;
                return;
            }
            task.steps.push_back(std::move(*step));
        }
    }
    link.task = std::move(task);
}

} // namespace

const SentenceSet kTaskSentences { "task", "Task", kTaskLines };

TaskSentence refusalOf(LinkProblem problem)
{
    return static_cast<TaskSentence>(problem);
}

Link readLink(std::string_view text)
{
    Link link;
    const std::string_view query = queryOf(text);
    const auto given = queryParameters(query);
    const auto once = [&](const std::string& name) -> std::optional<std::string> {
        const std::string* value = nullptr;
        for (const auto& [key, found] : given) {
            if (key != name) continue;
            if (value) return std::nullopt; // given twice
            value = &found;
        }
        return value ? std::optional(*value) : std::nullopt;
    };
    const auto boxText = [&](const std::string& name) -> std::optional<std::string> {
        std::optional<std::string> value = once(name);
        if (value && (characters(*value) > kLongestBoxText || holdsControlCharacter(*value)))
            return std::nullopt;
        return value;
    };

    for (std::size_t box = 0; box < kBoxCount; ++box)
        link.boxes[box] = boxText(linkBoxName(box));
    const std::optional<std::string> axis = boxText("refleksi");
    if (axis == "x") link.option = Option::Option1;
    if (axis == "y") link.option = Option::Option2;

    if (characters(query) > kLongestLink) {
        link.problem = LinkProblem::TooLong;
        return link;
    }
    readTask(link, once);
    return link;
}

std::string stepText(const TaskStep& step)
{
    for (const CommandName& known : kCommandNames) {
        if (known.command != step.command) continue;
        std::string text = known.name;
        if (step.command == Command::Refleksi && step.axis)
            text += step.axis == Option::Option1 ? ":x" : ":y";
        for (std::size_t i = 0; i < step.numbers.size(); ++i)
            text += (i == 0 ? ":" : ",") + numberText(step.numbers[i]);
        return text;
    }
    return {};
}

std::string taskQuery(const Task& task)
{
    // "+" would read as a blank; every other character written here stands for itself.
    const auto escaped = [](std::string text) {
        std::string out;
        for (const char c : text)
            out += c == '+' ? std::string("%2B") : std::string(1, c);
        return out;
    };
    std::string query;
    const auto add = [&](std::string part) { query += (query.empty() ? "" : "&") + part; };
    if (task.target) {
        std::string corners;
        for (const Point& corner : *task.target)
            corners
                += (corners.empty() ? "" : ",") + numberText(corner.x) + "," + numberText(corner.y);
        add("target=" + escaped(corners));
    }
    if (task.tolerance != kDefaultTolerance)
        add("toleransi=" + escaped(numberText(task.tolerance)));
    if (!task.steps.empty()) {
        std::string steps;
        for (const TaskStep& step : task.steps)
            steps += (steps.empty() ? "" : ";") + stepText(step);
        add("langkah=" + escaped(steps));
    }
    return query;
}

} // namespace rotasi
