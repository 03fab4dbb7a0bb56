// The core's narrow face to the browser page: a plain C interface over one student's
// Session and its panels, the designed one and the second ("More transformations"). The
// page hands over the panels' texts and option states, its translations of the core's
// sentences and the link it was opened with, asks for a click, an undo or a redo, the
// captions, the record's rows, the verdict, the drawing and the guide a step left on it,
// and reads back what a failure was; every rule stays in the core. The functions the page
// may call are listed in core_exports.json, from which the build exports them; the shapes
// of what they hand over (the sentence sets, the failure's arguments, the drawing's
// layout) are in the form's JSON (rotasi_form), which the page reads them from.

#include "binding_texts.h"
#include "form/command.h"
#include "form/design.h"
#include "form/form_json.h"
#include "form/more_design.h"
#include "log_json.h"
#include "runtime/failure.h"
#include "runtime/number_text.h"
#include "scene/caption.h"
#include "scene/segment_clip.h"
#include "session/session.h"
#include "task/outline.h"
#include "transforms/panel_values.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

using namespace rotasi;

// What the page hands over for a failure's message (rotasi_set_failure_argument).
constexpr std::array<const char*, 2> kFailureArguments { "operation", "boxPlaceholder" };
enum FailureArgument { Operation, BoxPlaceholder };

// The drawing as the page reads it (rotasi_drawing), back to front, each part as `count`
// items of kSegmentNumbers or kLabelNumbers numbers; last, the labels' text height in
// pixels. A segment is shown (0 or 1), x1, y1, x2, y2 in twips, red, green, blue, pen
// width, dash, gap; a label (of the outline, or the guide's centre) is shown (0 or 1), x,
// y of its centre in twips. The guide lies over the axes and under the outline and the
// triangle.
constexpr std::size_t kSegmentNumbers = 11;
constexpr std::size_t kLabelNumbers = 3;
struct DrawingPart {
    const char* name;
    bool label;
    std::size_t count;
};
constexpr DrawingPart kDrawingParts[] = {
    { "axes", false, 2 },
    { "guide", false, 1 },
    { "centre", true, 1 },
    { "outline", false, 3 },
    { "labels", true, 3 },
    { "triangle", false, 3 },
};

constexpr std::size_t drawingNumbers()
{
    std::size_t numbers = 1;
    for (const DrawingPart& part : kDrawingParts)
        numbers += part.count * (part.label ? kLabelNumbers : kSegmentNumbers);
    return numbers;
}

// The shapes above, as members of the form's JSON.
std::string shapesJson()
{
    std::string parts;
    for (const DrawingPart& part : kDrawingParts) {
        parts += (parts.empty() ? "[" : ",[") + jsonString(part.name) + ","
            + jsonString(part.label ? "label" : "segment") + "," + std::to_string(part.count) + "]";
    }
    std::string arguments;
    for (const char* argument : kFailureArguments)
        arguments += (arguments.empty() ? "" : ",") + jsonString(argument);
    return ",\"sentences\":" + sentenceSetsJson(kSentenceSets) + ",\"failureArguments\":["
        + arguments + "],\"drawing\":{\"segmentNumbers\":" + std::to_string(kSegmentNumbers)
        + ",\"labelNumbers\":" + std::to_string(kLabelNumbers) + ",\"parts\":[" + parts + "]}";
}

struct BindingState {
    // The student's whole state.
    Session session;
    // The panel as the page last handed it over; a click reads it like the window's panel.
    PanelValues panel;
    std::string box; // the box it blames, if any
    Command stopped = Command::Reset; // the command of the step a replay stopped at
    std::array<std::string, kFailureArguments.size()> failureArguments;
    // The link the page was opened with, as opened.
    OpenedLink link;
    std::array<double, drawingNumbers()> drawing {};
};

BindingState& state()
{
    static BindingState instance;
    return instance;
}

// Whether a number the page gives names one of `count` things.
bool names(int index, std::size_t count)
{
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

// Where a failure goes for the page to read: the box it blames; returns 1 + its kind.
int failed(const Failure& failure)
{
    state().box = failure.box();
    return 1 + static_cast<int>(failure.kind());
}

// One segment of the drawing: the part of `line` that shows on the surface, its colour and
// pen, and its dash and gap in pixels (0 for a solid line).
double* drawSegment(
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
    return out + kSegmentNumbers;
}

// Coordinates as numberText writes them, a blank apart.
std::string coordinatesText(std::initializer_list<float> numbers)
{
    std::string text;
    for (const float number : numbers)
        text += (text.empty() ? "" : " ") + numberText(number);
    return text;
}

// A line's endpoints, "X1 Y1 X2 Y2".
std::string endpointsText(const Line& line)
{
    return coordinatesText({ line.x1, line.y1, line.x2, line.y2 });
}

} // namespace

extern "C" {

// The room for texts on their way in (rotasi_room) and the language chosen for those in it
// (rotasi_interface_language) are both modules' (binding_texts.h). Here rotasi_set_text,
// rotasi_open_link, rotasi_task_query, rotasi_set_failure_argument and rotasi_set_sentence
// take a text from the room.

// Takes the text in the room as the box's text, a box of either panel.
void rotasi_set_text(int box)
{
    if (names(box, kAllBoxCount)) state().panel.setText(static_cast<Box>(box), takeRoom());
}

void rotasi_set_option(int option, int selected)
{
    if (names(option, kOptionCount))
        state().panel.setSelected(static_cast<Option>(option), selected != 0);
}

// Runs a command button's handler on the panels as handed over, through the session, which
// keeps the step (or, for Start, begins the record anew). Returns 0 when it went through,
// otherwise 1 + the failure's kind; a failed click leaves the scene and the record as they
// were.
int rotasi_click(int command)
{
    state().box.clear();
    if (!names(command, kCommandCount)) return 0;
    const std::optional<Failure> failure
        = state().session.click(static_cast<Command>(command), state().panel);
    return failure ? failed(*failure) : 0;
}

// The last step undone, or the last one undone redone; nothing when there is none. The
// boxes are not read.
void rotasi_undo()
{
    state().session.undo();
}

void rotasi_redo()
{
    state().session.redo();
}

// The record as three numbers, "SIZE FIRST REDO": the steps done, the number of the oldest
// kept (see StepRecord::firstNumber), and 1 when a step can be redone, else 0.
const char* rotasi_record()
{
    const StepRecord& record = state().session.record();
    return handOut(std::to_string(record.size()) + " " + std::to_string(record.firstNumber()) + " "
        + (record.canRedo() ? "1" : "0"));
}

// Rows `from` to `to` of the record as the log shows them, in parts (see stepRowsJson).
// One call for many rows, as a link's replayed steps come: each call into the core costs
// more than a row.
const char* rotasi_step_rows(int from, int to)
{
    if (to < 0) return handOut("[]");
    return handOut(stepRowsJson(state().session, static_cast<std::size_t>(std::max(from, 0)),
        static_cast<std::size_t>(to)));
}

// The composition below the record's rows, in one sentence, in parts (see logPartsJson).
const char* rotasi_composition()
{
    return handOut(logPartsJson(state().session.compositionLine()));
}

// Opens the link in the room, or its query alone, as the window opens one: keeps its boxes'
// texts and option for the page (rotasi_link_box, rotasi_link_option) and its task, and
// replays the task's steps. Returns 0 when every step went through, otherwise 1 + the kind
// of the failure the replay stopped at, as rotasi_click does, with rotasi_stopped_command
// saying at which command.
int rotasi_open_link()
{
    state().link = state().session.openLink(takeRoom());
    state().box.clear();
    const std::optional<ReplayStop>& stop = state().link.stop;
    if (!stop) return 0;
    state().stopped = stop->command;
    return failed(stop->failure);
}

// The text the link puts in the box, or null when it gives none.
const char* rotasi_link_box(int box)
{
    if (!names(box, kBoxCount)) return nullptr;
    const std::optional<std::string>& text = state().link.boxes[static_cast<std::size_t>(box)];
    return text ? handOut(*text) : nullptr;
}

// The option the link selects, or -1 for none.
int rotasi_link_option()
{
    return state().link.option ? static_cast<int>(*state().link.option) : -1;
}

int rotasi_stopped_command()
{
    return static_cast<int>(state().stopped);
}

// The task in one sentence, why the link's task was left out, or nothing.
const char* rotasi_task_line()
{
    return handOut(state().session.taskLine());
}

// How the triangle stands against the task's target, or nothing without one.
const char* rotasi_verdict()
{
    return handOut(state().session.verdictLine());
}

// The query of a link to hand out, without "?" (see Session::taskQuery), with the steps
// under the student's name in the room (empty for none); empty when the steps cannot be
// sent, and rotasi_cannot_send says why.
const char* rotasi_task_query(int withSteps)
{
    const std::string name = takeRoom();
    return handOut(state().session.taskQuery(withSteps != 0, name).value_or(std::string()));
}

const char* rotasi_cannot_send()
{
    return handOut(state().session.cannotSendLine());
}

// Takes the text in the room as one of the texts a failure's message is made of, numbered
// as the form's "failureArguments" lists them.
void rotasi_set_failure_argument(int argument)
{
    if (names(argument, kFailureArguments.size()))
        state().failureArguments[static_cast<std::size_t>(argument)] = takeRoom();
}

// Takes the text in the room as sentence `index` of set `set`, numbered as the form's
// "sentences" lists them. The page hands them over once it knows its language.
void rotasi_set_sentence(int set, int index)
{
    if (set >= 0 && index >= 0)
        state().session.setSentence(
            static_cast<std::size_t>(set), static_cast<std::size_t>(index), takeRoom());
}

// The hint for the box's text as last handed over, the same the window shows beside it;
// empty when there is none.
const char* rotasi_box_hint(int box)
{
    if (!names(box, kBoxCount)) return handOut({});
    return handOut(state().session.boxHint(state().panel.text(static_cast<Box>(box))));
}

// The sentence the window shows for a failure of the given kind, with the arguments last
// handed over.
const char* rotasi_failure_message(int kind)
{
    if (!names(kind, kFailureKindCount)) return handOut({});
    const auto& arguments = state().failureArguments;
    return handOut(state().session.failureLine(
        arguments[Operation], arguments[BoxPlaceholder], static_cast<FailureKind>(kind)));
}

const char* rotasi_kind_name(int kind)
{
    return kindName(static_cast<FailureKind>(kind));
}

const char* rotasi_failure_box()
{
    return state().box.c_str();
}

// The window's design as JSON (see formJson), with the sentence sets the core fills in and
// the shapes of what this binding hands over: the page is built from it.
const char* rotasi_form()
{
    return handOut(formJson(designControls(), shapesJson()));
}

// The second panel's design as JSON (see morePanelJson), read once it is first opened.
const char* rotasi_more_panel()
{
    return handOut(morePanelJson());
}

const char* rotasi_startup_caption()
{
    return handOut(startupCaption(state().session.scene()));
}

// Where the read-out puts a pointer `pixels` window pixels from the client area's edge, in
// twips (pointerTwips): the page finds a pointer between pixels, at any zoom or scroll.
float rotasi_pointer_twips(double pixels)
{
    return pointerTwips(pixels);
}

const char* rotasi_pointer_caption(float x, float y)
{
    try {
        return handOut(pointerCaption(state().session.scene(), x, y));
    } catch (const Failure&) {
        return nullptr; // the caption stays as it was
    }
}

// The six numbers of the triangle's vertices as text, top x and y, corner, far corner,
// one to a line.
const char* rotasi_vertices()
{
    std::string text;
    for (const Point& vertex : triangleVertices(state().session.scene()))
        text += numberText(vertex.x) + "\n" + numberText(vertex.y) + "\n";
    return handOut(text);
}

// The twenty endpoints as text, Line1 X1 Y1 X2 Y2 to Line5, one line each.
const char* rotasi_endpoints()
{
    std::string text;
    for (int number = 1; number <= 5; ++number)
        text += endpointsText(state().session.scene().line(number)) + "\n";
    return handOut(text);
}

// The guide the last step left on the drawing, in window twips as the endpoints are
// written: "line X1 Y1 X2 Y2" for a mirror line, "centre X Y" for a centre; empty for none.
const char* rotasi_guide()
{
    const std::optional<Guide> guide = state().session.guide();
    if (guide && guide->line) return handOut("line " + endpointsText(*guide->line));
    if (guide && guide->centre)
        return handOut("centre " + coordinatesText({ guide->centre->x, guide->centre->y }));
    return handOut({});
}

// What to draw on a surface of the given size in twips, back to front, as the window paints
// it (see kDrawingParts): the axes, the guide the last step left (its mirror line, dashed,
// or its centre), the task's outline with its labels, then the triangle. Without a target
// the outline and its labels are not shown, without a guide neither the line nor the centre.
const double* rotasi_drawing(double width, double height)
{
    double* out = state().drawing.data();
    const Scene& scene = state().session.scene();
    for (int number = 1; number <= 2; ++number)
        out = drawSegment(out, scene.line(number), width, height);
    const std::optional<Guide> guide = state().session.guide();
    const bool guideLine = guide && guide->line;
    drawSegment(out, guideLine ? *guide->line : Line { 0, 0, 0, 0, kGuideColour, 1 }, width, height,
        kGuideDashPixels, kGuideGapPixels);
    if (!guideLine) out[0] = 0;
    out += kSegmentNumbers;
    const bool centre = guide && guide->centre;
    out[0] = centre ? 1 : 0;
    out[1] = centre ? guide->centre->x : 0;
    out[2] = centre ? guide->centre->y : 0;
    out += kLabelNumbers;
    const std::optional<Corners>& corners = state().session.target();
    const Corners none {};
    for (const Line& edge : outlineLines(corners ? *corners : none, scene.origin())) {
        drawSegment(out, edge, width, height, kOutlineDash, kOutlineGap);
        if (!corners) out[0] = 0;
        out += kSegmentNumbers;
    }
    for (const Point& label : outlineLabels(corners ? *corners : none, scene.origin())) {
        out[0] = corners && outlineLabelShown(label, width, height);
        out[1] = label.x;
        out[2] = label.y;
        out += kLabelNumbers;
    }
    for (int number = 3; number <= 5; ++number)
        out = drawSegment(out, scene.line(number), width, height);
    *out = kOutlineLabelPixels;
    return state().drawing.data();
}

} // extern "C"
