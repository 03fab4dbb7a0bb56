#include "link.h"

#include "query.h"
#include "runtime/failure.h"
#include "runtime/number_text.h"
#include "runtime/sentence_mark.h"
#include "runtime/utf8.h"
#include "runtime/val.h"

#include <algorithm>
#include <cmath>
#include <iterator>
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
    QT_TRANSLATE_NOOP3("Task",
        "The task in this link was left out: its start triangle is not six numbers.",
        "refused, start"),
    QT_TRANSLATE_NOOP3("Task",
        "The task in this link was left out: a corner of its start triangle is too far away.",
        "refused, start range"),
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

// How a step is written in langkah=: its name, then after the colon its line (for the
// reflections of the second panel) and its numbers. `numbers` is how many there are at
// least; the matrix and its inverse may add the vector (e, f), 0, 0 when left out, and the
// second panel's rotation and dilation the centre "@A,B" (a rotation without one is the
// designed Rotasi's, a dilation without one is about O). A form with no numbers and no
// line takes no colon.
enum class Centre { None, Required, Optional };
struct StepForm {
    const char* name;
    const char* line;
    Command command;
    std::size_t numbers;
    Centre centre = Centre::None;
};
constexpr StepForm kStepForms[] = {
    { "translasi", "", Command::Translasi, 2 },
    { "skala", "", Command::Skala, 2 },
    { "refleksi", "", Command::Refleksi, 0 },
    { "rotasi", "", Command::Rotasi, 1 },
    { "shear", "", Command::Shear, 2 },
    { "resset", "", Command::Reset, 0 },
    // The lines with no number first: "y=-x" is read as that line, not as y = k.
    { "refleksi", "y=x", Command::MirrorYX, 0 },
    { "refleksi", "y=-x", Command::MirrorYMinusX, 0 },
    { "refleksi", "x=", Command::MirrorX, 1 },
    { "refleksi", "y=", Command::MirrorY, 1 },
    { "refleksi", "titik=", Command::MirrorPoint, 2 },
    { "rotasi", "", Command::RotateAbout, 1, Centre::Required },
    { "dilatasi", "", Command::Dilate, 1, Centre::Optional },
    { "matriks", "", Command::Matrix, 4 },
    { "balikan", "", Command::Inverse, 4 },
};

// The matrix and its inverse take the vector (e, f) as two more numbers.
bool takesVector(Command command)
{
    return command == Command::Matrix || command == Command::Inverse;
}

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

// The numbers of a step of form `form`, from the text after its line; nothing when they
// do not fit it.
std::optional<std::vector<double>> formNumbers(const StepForm& form, std::string_view text)
{
    const std::size_t at = text.find('@');
    const bool hasCentre = at != std::string_view::npos;
    if (hasCentre ? form.centre == Centre::None : form.centre == Centre::Required)
        return std::nullopt;
    std::optional<std::vector<double>> numbers = strictNumbers(text.substr(0, at));
    if (!numbers) return std::nullopt;
    const bool withVector = takesVector(form.command) && numbers->size() == form.numbers + 2;
    if (numbers->size() != form.numbers && !withVector) return std::nullopt;
    if (takesVector(form.command) && !withVector) numbers->insert(numbers->end(), { 0.0, 0.0 });
    if (form.centre != Centre::None) {
        const std::optional<std::vector<double>> centre
            = hasCentre ? strictNumbers(text.substr(at + 1)) : std::vector<double> { 0, 0 };
        if (!centre || centre->size() != 2) return std::nullopt;
        numbers->insert(numbers->end(), centre->begin(), centre->end());
    }
    return numbers;
}

// The form a step is written in: the first whose name and line fit. A rotation is the
// second panel's exactly when it has a centre. Nothing for a name or a line unknown.
const StepForm* formOf(std::string_view name, bool hasColon, std::string_view rest)
{
    for (const StepForm& form : kStepForms) {
        if (name != form.name) continue;
        if (form.command == Command::Refleksi) {
            if (!hasColon || rest == "x" || rest == "y") return &form;
            continue;
        }
        if (form.command == Command::Rotasi && rest.find('@') != std::string_view::npos) continue;
        const std::string_view line = form.line;
        const bool fits
            = form.numbers == 0 && !line.empty() ? rest == line : rest.starts_with(line);
        if (fits) return &form;
    }
    return nullptr;
}

// One step of langkah=, or the problem with it.
std::pair<std::optional<TaskStep>, LinkProblem> readStep(std::string_view text)
{
    const std::size_t colon = text.find(':');
    const bool hasColon = colon != std::string_view::npos;
    const std::string_view name = text.substr(0, colon);
    const std::string_view rest = hasColon ? text.substr(colon + 1) : std::string_view();
    const StepForm* form = formOf(name, hasColon, rest);
    if (!form) {
        // A name this program has, with what follows it in no form of that name.
        // Not std::ranges: the page's compiler (Emscripten's libc++) has no ranges algorithms.
        const bool named = std::any_of(std::begin(kStepForms), std::end(kStepForms),
            [&](const StepForm& known) { return name == known.name; });
        return { std::nullopt, named ? LinkProblem::StepNumbers : LinkProblem::StepUnknown };
    }
    TaskStep step { form->command, {}, std::nullopt };
    if (form->command == Command::Refleksi) {
        if (rest == "x") step.axis = Option::Option1;
        if (rest == "y") step.axis = Option::Option2;
        return { step, LinkProblem::None };
    }
    const std::string_view line = form->line;
    if (form->numbers == 0) {
        if (hasColon != !line.empty()) return { std::nullopt, LinkProblem::StepNumbers };
        return { step, LinkProblem::None };
    }
    const std::optional<std::vector<double>> numbers
        = hasColon ? formNumbers(*form, rest.substr(line.size())) : std::nullopt;
    if (!numbers) return { std::nullopt, LinkProblem::StepNumbers };
    step.numbers = *numbers;
    return { step, LinkProblem::None };
}

// awal=: six numbers, each a coordinate a corner can be drawn at.
std::pair<std::optional<StartNumbers>, LinkProblem> readStart(std::string_view text)
{
    const std::optional<std::vector<double>> numbers = strictNumbers(text);
    if (!numbers || numbers->size() != 6) return { std::nullopt, LinkProblem::Start };
    StartNumbers start {};
    for (std::size_t i = 0; i < start.size(); ++i) {
        if (std::fabs((*numbers)[i]) > kFarthestCorner)
            return { std::nullopt, LinkProblem::StartRange };
        start[i] = (*numbers)[i];
    }
    return { start, LinkProblem::None };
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
        link.target = corners;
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

// A text as a query's value: every byte but the unreserved ASCII ones as %XX, so that
// nothing a student types can end the value or start another key.
std::string percentEncoded(std::string_view text)
{
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
            || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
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
        if (value && (characterCount(*value) > kLongestBoxText || holdsControlCharacter(*value)))
            return std::nullopt;
        return value;
    };

    for (std::size_t box = 0; box < kBoxCount; ++box)
        link.boxes[box] = boxText(linkBoxName(box));
    link.name = boxText("nama");
    const std::optional<std::string> axis = boxText("refleksi");
    if (axis == "x") link.option = Option::Option1;
    if (axis == "y") link.option = Option::Option2;

    if (characterCount(query) > kLongestLink) {
        link.problem = LinkProblem::TooLong;
        return link;
    }
    if (const std::optional<std::string> start = once("awal")) {
        auto [corners, problem] = readStart(*start);
        link.start = corners;
        link.problem = problem;
        if (problem != LinkProblem::None) return link;
    }
    readTask(link, once);
    if (link.task) link.task->start = link.start;
    return link;
}

std::string stepText(const TaskStep& step)
{
    if (step.command == Command::Refleksi)
        return step.axis ? (step.axis == Option::Option1 ? "refleksi:x" : "refleksi:y")
                         : "refleksi";
    for (const StepForm& form : kStepForms) {
        if (form.command != step.command) continue;
        std::vector<double> numbers = step.numbers;
        std::vector<double> centre;
        if (form.centre != Centre::None && numbers.size() == form.numbers + 2) {
            centre.assign(numbers.end() - 2, numbers.end());
            numbers.resize(form.numbers);
            // A dilation about O is written without its centre, as a teacher would.
            if (form.centre == Centre::Optional && centre[0] == 0 && centre[1] == 0) centre.clear();
        }
        if (takesVector(step.command) && numbers.size() == 6 && numbers[4] == 0 && numbers[5] == 0)
            numbers.resize(4);
        std::string text = form.name;
        if (*form.line || !numbers.empty()) text += std::string(":") + form.line;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            text += (i == 0 ? "" : ",") + numberText(numbers[i]);
        if (!centre.empty()) text += "@" + numberText(centre[0]) + "," + numberText(centre[1]);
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
    if (task.start) {
        std::string corners;
        for (const double number : *task.start)
            corners += (corners.empty() ? "" : ",") + numberText(number);
        add("awal=" + escaped(corners));
    }
    if (task.tolerance != kDefaultTolerance)
        add("toleransi=" + escaped(numberText(task.tolerance)));
    if (!task.steps.empty()) {
        std::string steps;
        for (const TaskStep& step : task.steps)
            steps += (steps.empty() ? "" : ";") + stepText(step);
        add("langkah=" + escaped(steps));
    }
    if (task.name && !task.name->empty()) add("nama=" + percentEncoded(*task.name));
    return query;
}

} // namespace rotasi
