// The core's narrow face to the browser page: a plain C interface over one scene, its
// record of steps, a teacher's task and one control panel. The page hands over the
// panel's texts and option states and the link it was opened with, asks for a click, an
// undo or a redo, the captions, the record's rows, the verdict and the drawing, and reads
// back what a failure was; every rule stays in the core. The functions the page may call
// are listed in core_exports.json, from which the build exports them.

#include "form/command.h"
#include "form/design.h"
#include "form/form_json.h"
#include "record/step_record.h"
#include "record/step_text.h"
#include "runtime/failure.h"
#include "runtime/failure_message.h"
#include "runtime/hint_message.h"
#include "runtime/language.h"
#include "runtime/number_text.h"
#include "runtime/pattern.h"
#include "scene/caption.h"
#include "scene/scene.h"
#include "scene/segment_clip.h"
#include "step_rows_text.h"
#include "task/link.h"
#include "task/outline.h"
#include "task/replay.h"
#include "task/verdict.h"
#include "transforms/panel_values.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace {

using namespace rotasi;

enum FailureArgument { Plain, WithBox, Operation, BoxPlaceholder, Cause, kFailureArgumentCount };

// The sets of translated patterns the page hands over (rotasi_set_pattern), each in the
// order its core function takes them.
enum PatternSet { HintSet, StepSet, VerdictSet, TaskSet, kPatternSetCount };
// The task's sentences: the task itself, then why a link's task was left out, one for each
// LinkProblem after None, in that order.
constexpr std::size_t kTaskSentenceCount = static_cast<std::size_t>(LinkProblem::TooManySteps) + 1;

// The drawing as the page reads it (rotasi_drawing), back to front: the two axes, the
// task's outline and the triangle, each segment as kSegmentNumbers numbers; between the
// outline and the triangle, the outline's labels A', B', C', each as kLabelNumbers
// numbers; and last the labels' text height in pixels.
constexpr std::size_t kSegmentNumbers = 11; // shown (0 or 1), x1, y1, x2, y2 in twips,
                                            // red, green, blue, pen width, dash, gap
constexpr std::size_t kLabelNumbers = 3; // shown (0 or 1), x, y of its centre in twips
constexpr std::size_t kDrawingNumbers = 8 * kSegmentNumbers + 3 * kLabelNumbers + 1;

struct Page {
    Scene scene;
    // Every click that went through, with undo and redo.
    StepRecord record { scene };
    // The panel as the page last handed it over; a click reads it like the window's panel.
    PanelValues panel;
    std::string room; // a text on its way in, see rotasi_room
    std::string text; // the last text handed out
    std::string box; // the box it blames, if any
    FailureKind kind = FailureKind::Overflow; // what the last failure was
    Command stopped = Command::Reset; // the command of the step a replay stopped at
    // What the page hands over for a failure's message, in FailureArgument order.
    std::array<std::string, kFailureArgumentCount> failureArguments;
    // The translated patterns, in each set's own order.
    std::array<std::string, 4> hintPatterns;
    std::array<std::string, kStepPatternCount> stepPatterns;
    std::array<std::string, kVerdictPatternCount> verdictPatterns;
    std::array<std::string, kTaskSentenceCount> taskSentences;
    // The link the page was opened with, and its task if it gives one.
    Link link;
    std::array<double, kDrawingNumbers> drawing {};
};

Page& page()
{
    static Page instance;
    return instance;
}

const char* handOut(std::string text)
{
    page().text = std::move(text);
    return page().text.c_str();
}

// The text the page last wrote into the room, which it leaves empty.
std::string takeRoom()
{
    return std::exchange(page().room, {});
}

// Whether a number the page gives names one of `count` things.
bool names(int index, std::size_t count)
{
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

StepPatterns stepPatterns()
{
    const auto& p = page().stepPatterns;
    return { p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10] };
}

VerdictPatterns verdictPatterns()
{
    const auto& p = page().verdictPatterns;
    return { p[0], p[1], p[2], p[3], p[4] };
}

// The task's target, when the link gave a task with one.
const std::optional<Corners>& target()
{
    static const std::optional<Corners> none;
    return page().link.task ? page().link.task->target : none;
}

// Where a failure goes for the page to read: its kind and the box it blames.
int failed(const Failure& failure)
{
    page().box = failure.box();
    page().kind = failure.kind();
    return 1 + static_cast<int>(failure.kind());
}

// One segment of the drawing: the part of `line` that shows on the surface, its colour and
// pen, and its dash and gap in pixels (0 for a solid line).
void drawSegment(
    double* out, const Line& line, double width, double height, int dash = 0, int gap = 0)
{
    const std::optional<Segment> shown = shownPart(line, width, height);
    out[0] = shown ? 1 : 0;
    if (shown) {
        out[1] = shown->x1;
        out[2] = shown->y1;
        out[3] = shown->x2;
        out[4] = shown->y2;
    }
    out[5] = line.borderColor.red;
    out[6] = line.borderColor.green;
    out[7] = line.borderColor.blue;
    out[8] = line.borderWidth;
    out[9] = dash;
    out[10] = gap;
}

} // namespace

extern "C" {

// Room for a text of the given length in UTF-8 bytes on its way into the core: the page
// writes it there and then calls the function that takes it (rotasi_set_text,
// rotasi_interface_language, rotasi_set_failure_argument or rotasi_set_hint_pattern).
char* rotasi_room(std::uint32_t bytes)
{
    page().room.assign(bytes, '\0');
    return page().room.data();
}

// "id" or "en" for the languages in the room, comma-separated, chosen as the window chooses.
const char* rotasi_interface_language()
{
    return interfaceLanguage(takeRoom());
}

// Takes the text in the room as the box's text.
void rotasi_set_text(int box)
{
    if (names(box, kBoxCount)) page().panel.setText(static_cast<Box>(box), takeRoom());
}

void rotasi_set_option(int option, int selected)
{
    if (names(option, kOptionCount))
        page().panel.setSelected(static_cast<Option>(option), selected != 0);
}

// Runs a command button's handler on the panel as handed over, through the record, which
// keeps the step. Returns 0 when it went through, otherwise 1 + the failure's kind; a
// failed click leaves the scene and the record as they were.
int rotasi_click(int command)
{
    page().box.clear();
    try {
        page().record.run(static_cast<Command>(command), page().scene, page().panel);
    } catch (const Failure& failure) {
        return failed(failure);
    }
    return 0;
}

// The last step undone, or the last one undone redone; nothing when there is none. The
// boxes are not read.
void rotasi_undo()
{
    page().record.undo(page().scene);
}

void rotasi_redo()
{
    page().record.redo(page().scene);
}

// The record as three numbers, "SIZE FIRST REDO": the steps done, the number of the oldest
// kept (see StepRecord::firstNumber), and 1 when a step can be redone, else 0.
const char* rotasi_record()
{
    const StepRecord& record = page().record;
    return handOut(std::to_string(record.size()) + " " + std::to_string(record.firstNumber()) + " "
        + (record.canRedo() ? "1" : "0"));
}

// Rows `from` to `to` of the record as the log shows them, in one text (see stepRowsText).
// One call for many rows, as a link's replayed steps come: each call into the core costs
// more than a row.
const char* rotasi_step_rows(int from, int to)
{
    if (to < 0) return handOut({});
    return handOut(stepRowsText(stepPatterns(), page().record,
        static_cast<std::size_t>(std::max(from, 0)), static_cast<std::size_t>(to)));
}

// The composition below the record's rows, in one sentence.
const char* rotasi_composition()
{
    return handOut(compositionText(stepPatterns(), page().record, page().scene));
}

// Opens the link in the room, or its query alone, as the window opens one: keeps its boxes'
// texts and option for the page (rotasi_link_box, rotasi_link_option) and its task, and
// replays the task's steps through the record. Returns 0 when every step went through,
// otherwise 1 + the kind of the failure the replay stopped at, as rotasi_click does, with
// rotasi_stopped_command saying at which command.
int rotasi_open_link()
{
    page().link = readLink(takeRoom());
    page().box.clear();
    if (!page().link.task) return 0;
    const std::optional<ReplayStop> stop
        = replaySteps(page().link.task->steps, page().record, page().scene);
    if (!stop) return 0;
    page().stopped = stop->command;
    return failed(stop->failure);
}

// The text the link puts in the box, or null when it gives none.
const char* rotasi_link_box(int box)
{
    if (!names(box, kBoxCount)) return nullptr;
    const std::optional<std::string>& text = page().link.boxes[static_cast<std::size_t>(box)];
    return text ? handOut(*text) : nullptr;
}

// The option the link selects, or -1 for none.
int rotasi_link_option()
{
    return page().link.option ? static_cast<int>(*page().link.option) : -1;
}

int rotasi_stopped_command()
{
    return static_cast<int>(page().stopped);
}

// The task in one sentence, why the link's task was left out, or nothing.
const char* rotasi_task_line()
{
    const Link& link = page().link;
    if (link.problem != LinkProblem::None) {
        return handOut(filledPattern(page().taskSentences[static_cast<std::size_t>(link.problem)],
            { std::to_string(link.problemStep) }));
    }
    return handOut(target() ? page().taskSentences[0] : std::string());
}

// How the triangle stands against the task's target, or nothing without one.
const char* rotasi_verdict()
{
    if (!target()) return handOut({});
    const StepRecord& record = page().record;
    const std::size_t steps = record.firstNumber() - 1 + record.size();
    return handOut(verdictText(
        verdictPatterns(), verdictOf(*page().link.task, triangleVertices(page().scene), steps)));
}

// The query of a link to hand out, without "?": with `withSteps` 0, a task whose target is
// the triangle as it stands; otherwise the task's target (the triangle as it stands where
// there is none) with the steps that replay to it. Empty when the steps cannot be sent.
const char* rotasi_task_query(int withSteps)
{
    const std::optional<Task>& task = page().link.task;
    Task sent;
    sent.target = withSteps && target() ? target() : triangleVertices(page().scene);
    if (task) sent.tolerance = task->tolerance;
    if (withSteps) {
        const std::optional<std::vector<TaskStep>> steps = stepsToSend(page().record);
        if (!steps) return handOut({});
        sent.steps = *steps;
    }
    return handOut(taskQuery(sent));
}

// Takes the text in the room as one of the texts a failure's message is made of (see
// FailureArgument); the page hands over all five and then asks rotasi_failure_message.
void rotasi_set_failure_argument(int argument)
{
    if (names(argument, kFailureArgumentCount))
        page().failureArguments[static_cast<std::size_t>(argument)] = takeRoom();
}

// Takes the text in the room as pattern `index` of a set (PatternSet): the hint's
// (HintPatterns), the record's (StepPatterns), the verdict's (VerdictPatterns) or the
// task's sentences (kTaskSentenceCount), each in its own order. The page hands them over
// once it knows its language.
void rotasi_set_pattern(int set, int index)
{
    const auto put = [&](auto& patterns) {
        if (names(index, patterns.size())) patterns[static_cast<std::size_t>(index)] = takeRoom();
    };
    if (set == HintSet) put(page().hintPatterns);
    if (set == StepSet) put(page().stepPatterns);
    if (set == VerdictSet) put(page().verdictPatterns);
    if (set == TaskSet) put(page().taskSentences);
}

// The hint for the box's text as last handed over, the same the window shows beside it;
// empty when there is none.
const char* rotasi_box_hint(int box)
{
    if (!names(box, kBoxCount)) return handOut({});
    const auto& patterns = page().hintPatterns;
    return handOut(boxHint({ patterns[0], patterns[1], patterns[2], patterns[3] },
        page().panel.text(static_cast<Box>(box))));
}

// The sentence the window shows for the same failure.
const char* rotasi_failure_message()
{
    const auto& arguments = page().failureArguments;
    return handOut(failureMessage({ arguments[Plain], arguments[WithBox] }, arguments[Operation],
        arguments[BoxPlaceholder], arguments[Cause]));
}

const char* rotasi_kind_name(int kind)
{
    return kindName(static_cast<FailureKind>(kind));
}

const char* rotasi_failure_box()
{
    return page().box.c_str();
}

// The window's design as JSON (see formJson): the page is built from it.
const char* rotasi_form()
{
    return handOut(formJson(designControls()));
}

const char* rotasi_startup_caption()
{
    return handOut(startupCaption(page().scene));
}

const char* rotasi_pointer_caption(float x, float y)
{
    try {
        return handOut(pointerCaption(page().scene, x, y));
    } catch (const Failure&) {
        return nullptr; // the caption stays as it was
    }
}

// The six numbers of the triangle's vertices as text, top x and y, corner, far corner,
// one to a line.
const char* rotasi_vertices()
{
    std::string text;
    for (const Point& vertex : triangleVertices(page().scene))
        text += numberText(vertex.x) + "\n" + numberText(vertex.y) + "\n";
    return handOut(text);
}

// The twenty endpoints as text, Line1 X1 Y1 X2 Y2 to Line5, one line each.
const char* rotasi_endpoints()
{
    std::string text;
    for (int number = 1; number <= 5; ++number) {
        const Line& line = page().scene.line(number);
        text += numberText(line.x1) + " " + numberText(line.y1) + " " + numberText(line.x2) + " "
            + numberText(line.y2) + "\n";
    }
    return handOut(text);
}

// What to draw on a surface of the given size in twips, back to front, as the window paints
// it: the axes, the task's outline over them with its labels, then the triangle (see
// kDrawingNumbers). Without a target the outline and its labels are not shown.
const double* rotasi_drawing(double width, double height)
{
    double* out = page().drawing.data();
    const Scene& scene = page().scene;
    for (int number = 1; number <= 2; ++number, out += kSegmentNumbers)
        drawSegment(out, scene.line(number), width, height);
    const std::optional<Corners>& corners = target();
    const Corners none {};
    const std::array<Line, 3> edges = outlineLines(corners ? *corners : none, scene.origin());
    for (const Line& edge : edges) {
        drawSegment(out, edge, width, height, kOutlineDash, kOutlineGap);
        if (!corners) out[0] = 0;
        out += kSegmentNumbers;
    }
    const std::array<Point, 3> labels = outlineLabels(corners ? *corners : none, scene.origin());
    for (const Point& label : labels) {
        out[0] = corners && outlineLabelShown(label, width, height);
        out[1] = label.x;
        out[2] = label.y;
        out += kLabelNumbers;
    }
    for (int number = 3; number <= 5; ++number, out += kSegmentNumbers)
        drawSegment(out, scene.line(number), width, height);
    *out = kOutlineLabelPixels;
    return page().drawing.data();
}

} // extern "C"
