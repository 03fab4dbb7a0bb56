// The core's narrow face to the browser page: a plain C interface over one scene and one
// control panel. The page hands over the panel's texts and option states, asks for a
// click, the captions and the drawing, and reads back what a failure was; every rule
// stays in the core. The functions the page may call are listed in core_exports.json,
// from which the build exports them.

#include "form/command.h"
#include "form/design.h"
#include "form/form_json.h"
#include "runtime/failure.h"
#include "runtime/failure_message.h"
#include "runtime/hint_message.h"
#include "runtime/language.h"
#include "runtime/number_text.h"
#include "scene/caption.h"
#include "scene/scene.h"
#include "scene/segment_clip.h"
#include "transforms/panel_values.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace {

using namespace rotasi;

enum FailureArgument { Plain, WithBox, Operation, BoxPlaceholder, Cause, kFailureArgumentCount };

struct Page {
    Scene scene;
    // The panel as the page last handed it over; a click reads it like the window's panel.
    PanelValues panel;
    std::string room; // a text on its way in, see rotasi_room
    std::string text; // the last text handed out
    std::string box; // the box it blames, if any
    // What the page hands over for a failure's message, in FailureArgument order.
    std::array<std::string, kFailureArgumentCount> failureArguments;
    // The hint's four patterns in the page's language, in HintPatterns order.
    std::array<std::string, 4> hintPatterns;
    // Per line: shown (0 or 1), x1, y1, x2, y2 in twips, red, green, blue, pen width.
    std::array<double, 5 * 9> drawing {};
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

// Runs a command button's handler on the panel as handed over. Returns 0 when it went
// through, otherwise 1 + the failure's kind; a failed click leaves the scene as it was.
int rotasi_click(int command)
{
    page().box.clear();
    try {
        runCommand(static_cast<Command>(command), page().scene, page().panel);
    } catch (const Failure& failure) {
        page().box = failure.box();
        return 1 + static_cast<int>(failure.kind());
    }
    return 0;
}

// Takes the text in the room as one of the texts a failure's message is made of (see
// FailureArgument); the page hands over all five and then asks rotasi_failure_message.
void rotasi_set_failure_argument(int argument)
{
    if (names(argument, kFailureArgumentCount))
        page().failureArguments[static_cast<std::size_t>(argument)] = takeRoom();
}

// Takes the text in the room as one of the hint's patterns (0 to 3, in the order of
// HintPatterns); the page hands them over once it knows its language.
void rotasi_set_hint_pattern(int pattern)
{
    if (names(pattern, page().hintPatterns.size()))
        page().hintPatterns[static_cast<std::size_t>(pattern)] = takeRoom();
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

// What to draw on a surface of the given size in twips, back to front: see Page::drawing.
const double* rotasi_drawing(double width, double height)
{
    std::array<double, 5 * 9>& drawing = page().drawing;
    for (int number = 1; number <= 5; ++number) {
        const Line& line = page().scene.line(number);
        const std::optional<Segment> shown = shownPart(line, width, height);
        double* out = drawing.data() + (number - 1) * 9;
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
    }
    return drawing.data();
}

} // extern "C"
