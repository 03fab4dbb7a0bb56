// The core's narrow face to the browser page: a plain C interface over one scene and one
// control panel. The page hands over the panel's texts and option states, asks for a
// click, the captions and the drawing, and reads back what a failure was; every rule
// stays in the core.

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
#include "transforms/panel_view.h"

#include <array>
#include <cstdint>
#include <emscripten/emscripten.h>
#include <string>
#include <vector>

namespace {

using namespace rotasi;

// The panel as the page last handed it over; a click reads it like the window's panel.
class PagePanel : public PanelView {
public:
    std::string text(Box box) const override { return texts[static_cast<std::size_t>(box)]; }
    bool isSelected(Option option) const override
    {
        return selected[static_cast<std::size_t>(option)];
    }

    std::array<std::string, 7> texts;
    std::array<bool, 2> selected {};
};

struct Page {
    Scene scene;
    PagePanel panel;
    std::string text; // the last text handed out
    std::string box; // the box it blames, if any
    std::string languages; // the browser's wanted languages, comma-separated
    // What the page hands over for a failure's message: the two patterns, the operation,
    // the box's placeholder and the cause, in FailureArgument order.
    std::array<std::string, 5> failureArguments;
    // The hint's four patterns in the page's language, in HintPatterns order.
    std::array<std::string, 4> hintPatterns;
    std::vector<Control> controls { designControls().begin(), designControls().end() };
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

enum FailureArgument { Plain, WithBox, Operation, BoxPlaceholder, Cause };

} // namespace

extern "C" {

// Room for the languages the browser asks for, comma-separated, in UTF-8 bytes; the page
// writes them there and then asks rotasi_interface_language.
EMSCRIPTEN_KEEPALIVE char* rotasi_languages_buffer(std::uint32_t bytes)
{
    page().languages.assign(bytes, '\0');
    return page().languages.data();
}

// "id" or "en", chosen as the window chooses.
EMSCRIPTEN_KEEPALIVE const char* rotasi_interface_language()
{
    return interfaceLanguage(page().languages);
}

// Room for a box's text of the given length in UTF-8 bytes; the page writes it there.
EMSCRIPTEN_KEEPALIVE char* rotasi_text_buffer(int box, std::uint32_t bytes)
{
    std::string& text = page().panel.texts.at(static_cast<std::size_t>(box));
    text.assign(bytes, '\0');
    return text.data();
}

EMSCRIPTEN_KEEPALIVE void rotasi_set_option(int option, int selected)
{
    page().panel.selected.at(static_cast<std::size_t>(option)) = selected != 0;
}

// Runs a command button's handler on the panel as handed over. Returns 0 when it went
// through, otherwise 1 + the failure's kind; a failed click leaves the scene as it was.
EMSCRIPTEN_KEEPALIVE int rotasi_click(int command)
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

// Room for one of the texts a failure's message is made of (see FailureArgument), in
// UTF-8 bytes; the page writes it there and then asks rotasi_failure_message.
EMSCRIPTEN_KEEPALIVE char* rotasi_failure_argument_buffer(int argument, std::uint32_t bytes)
{
    std::string& text = page().failureArguments.at(static_cast<std::size_t>(argument));
    text.assign(bytes, '\0');
    return text.data();
}

// Room for one of the hint's patterns (0 to 3, in the order of HintPatterns), in UTF-8
// bytes; the page writes them there once it knows its language.
EMSCRIPTEN_KEEPALIVE char* rotasi_hint_pattern_buffer(int pattern, std::uint32_t bytes)
{
    std::string& text = page().hintPatterns.at(static_cast<std::size_t>(pattern));
    text.assign(bytes, '\0');
    return text.data();
}

// The hint for the box's text as last handed over, the same the window shows beside it;
// empty when there is none.
EMSCRIPTEN_KEEPALIVE const char* rotasi_box_hint(int box)
{
    const auto& patterns = page().hintPatterns;
    return handOut(boxHint({ patterns[0], patterns[1], patterns[2], patterns[3] },
        page().panel.texts.at(static_cast<std::size_t>(box))));
}

// The sentence the window shows for the same failure.
EMSCRIPTEN_KEEPALIVE const char* rotasi_failure_message()
{
    const auto& arguments = page().failureArguments;
    return handOut(failureMessage({ arguments[Plain], arguments[WithBox] }, arguments[Operation],
        arguments[BoxPlaceholder], arguments[Cause]));
}

EMSCRIPTEN_KEEPALIVE const char* rotasi_kind_name(int kind)
{
    return kindName(static_cast<FailureKind>(kind));
}

EMSCRIPTEN_KEEPALIVE const char* rotasi_failure_box()
{
    return page().box.c_str();
}

// The window's design as JSON (see formJson): the page builds its controls from it.
EMSCRIPTEN_KEEPALIVE const char* rotasi_form()
{
    return handOut(formJson(page().controls));
}

// For tests: moves one control of the design by whole twips before the page asks for it,
// to show that the page's controls follow the core's table.
EMSCRIPTEN_KEEPALIVE void rotasi_shift_control(int index, int right, int down)
{
    Place& place = page().controls.at(static_cast<std::size_t>(index)).place;
    place.left += right;
    place.top += down;
}

EMSCRIPTEN_KEEPALIVE const char* rotasi_startup_caption()
{
    return handOut(startupCaption(page().scene));
}

EMSCRIPTEN_KEEPALIVE const char* rotasi_pointer_caption(float x, float y)
{
    try {
        return handOut(pointerCaption(page().scene, x, y));
    } catch (const Failure&) {
        return nullptr; // the caption stays as it was
    }
}

// The six numbers of the triangle's vertices as text, top x and y, corner, far corner,
// one to a line.
EMSCRIPTEN_KEEPALIVE const char* rotasi_vertices()
{
    std::string text;
    for (const Point& vertex : triangleVertices(page().scene))
        text += numberText(vertex.x) + "\n" + numberText(vertex.y) + "\n";
    return handOut(text);
}

// The twenty endpoints as text, Line1 X1 Y1 X2 Y2 to Line5, one line each.
EMSCRIPTEN_KEEPALIVE const char* rotasi_endpoints()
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
EMSCRIPTEN_KEEPALIVE const double* rotasi_drawing(double width, double height)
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
