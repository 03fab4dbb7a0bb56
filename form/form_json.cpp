#include "form_json.h"

#include "command.h"
#include "design.h"

#include <string_view>

namespace rotasi {

namespace {

const char* kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::PictureButton:
        return "picture-button";
    case ControlKind::Button:
        return "button";
    case ControlKind::Text:
        return "text";
    case ControlKind::Option:
        return "option";
    case ControlKind::Label:
        return "label";
    }
    return "button";
}

// Names and captions are plain ASCII words; quotes and backslashes are escaped all the same.
std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

std::string numbers(std::initializer_list<int> values)
{
    std::string out = "[";
    for (const int value : values)
        out += (out.size() > 1 ? "," : "") + std::to_string(value);
    return out + "]";
}

template <typename Enum>
void addNumber(std::string& out, const char* key, std::optional<Enum> value)
{
    if (value) out += ",\"" + std::string(key) + "\":" + std::to_string(static_cast<int>(*value));
}

void addColour(std::string& out, const char* key, std::optional<Rgb> colour)
{
    if (colour)
        out += ",\"" + std::string(key)
            + "\":" + numbers({ colour->red, colour->green, colour->blue });
}

std::string controlJson(const Control& control)
{
    const Place& place = control.place;
    std::string out
        = "{\"name\":" + quoted(control.name) + ",\"kind\":" + quoted(kindName(control.kind));
    if (*control.caption) out += ",\"caption\":" + quoted(control.caption);
    out += ",\"place\":" + numbers({ place.left, place.top, place.width, place.height });
    addColour(out, "back", control.back);
    addColour(out, "fore", control.fore);
    addNumber(out, "command", control.command);
    if (control.command) {
        // The boxes its handler reads, which the page gives hints for.
        std::string reads;
        for (const Box box : commandBoxes(*control.command))
            reads += (reads.empty() ? "" : ",") + std::to_string(static_cast<int>(box));
        out += ",\"reads\":[" + reads + "]";
    }
    addNumber(out, "box", control.box);
    addNumber(out, "option", control.option);
    return out + "}";
}

} // namespace

std::string formJson(std::span<const Control> controls)
{
    std::string out = "{\"twipsPerPixel\":" + std::to_string(kTwipsPerPixel)
        + ",\"client\":" + numbers({ kClientSize.width, kClientSize.height }) + ",\"background\":"
        + numbers({ kBackgroundSize.width, kBackgroundSize.height }) + ",\"backgroundPicture\":"
        + numbers({ kBackgroundPicturePixels.width, kBackgroundPicturePixels.height })
        + ",\"buttonPicture\":"
        + numbers({ kButtonPicturePixels.width, kButtonPicturePixels.height })
        + ",\"buttonFrame\":" + std::to_string(kPictureButtonFramePixels)
        + ",\"hint\":{\"maximumWidth\":" + std::to_string(kHintMaximumWidthPixels)
        + ",\"gap\":" + std::to_string(kHintGapPixels) + "},\"controls\":[";
    for (const Control& control : controls)
        out += (&control == controls.data() ? "" : ",") + controlJson(control);
    return out + "]}";
}

} // namespace rotasi
