#include "form_json.h"

#include "command.h"
#include "design.h"
#include "more_design.h"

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
    std::string out = "{\"name\":" + jsonString(control.name)
        + ",\"kind\":" + jsonString(kindName(control.kind));
    if (*control.caption) out += ",\"caption\":" + jsonString(control.caption);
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

// The page's background files, one for each device pixel ratio it offers: the size each
// shows the background at, in device pixels, and the eighths its JPEG is decoded at first.
std::string backgroundFilesJson()
{
    std::string out;
    for (const int ratio : kPageBackgroundRatios) {
        const Size shown { kBackgroundSize.width / kTwipsPerPixel * ratio,
            kBackgroundSize.height / kTwipsPerPixel * ratio };
        out += std::string(out.empty() ? "" : ",") + "{\"pixelRatio\":" + std::to_string(ratio)
            + ",\"size\":" + numbers({ shown.width, shown.height }) + ",\"decodeEighths\":"
            + std::to_string(decodeEighths(kBackgroundPicturePixels, shown)) + "}";
    }
    return "[" + out + "]";
}

} // namespace

// The core's own texts: quotes and backslashes escaped, and control characters, which no
// caption or sentence holds, written as \u escapes all the same.
std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[(c >> 4) & 0xF];
            out += kHex[c & 0xF];
            continue;
        }
        out += c;
    }
    return out + '"';
}

std::string sentenceSetsJson(std::span<const SentenceSet> sets)
{
    std::string out = "[";
    for (const SentenceSet& set : sets) {
        std::string keys;
        std::string sources;
        for (const Sentence& sentence : set.sentences) {
            keys += (keys.empty() ? "" : ",") + jsonString(sentence.key);
            sources += (sources.empty() ? "" : ",") + jsonString(sentence.source);
        }
        out += (out.size() > 1 ? "," : "") + std::string("{\"name\":") + jsonString(set.name)
            + ",\"context\":" + jsonString(set.context) + ",\"keys\":[" + keys + "],\"sources\":["
            + sources + "]}";
    }
    return out + "]";
}

std::string morePanelJson()
{
    std::string controls;
    for (const Control& control : morePanelControls())
        controls += (controls.empty() ? "" : ",") + controlJson(control);
    const std::string texts = sentenceSetsJson(std::span(&kMorePanelTexts, 1));
    return "{\"size\":" + numbers({ kMorePanelSize.width, kMorePanelSize.height })
        + ",\"controls\":[" + controls + "],\"texts\":" + texts.substr(1, texts.size() - 2) + "}";
}

std::string formJson(std::span<const Control> controls, std::string_view members)
{
    std::string out = "{\"twipsPerPixel\":" + std::to_string(kTwipsPerPixel)
        + ",\"client\":" + numbers({ kClientSize.width, kClientSize.height }) + ",\"background\":"
        + numbers({ kBackgroundSize.width, kBackgroundSize.height }) + ",\"backgroundPicture\":"
        + numbers({ kBackgroundPicturePixels.width, kBackgroundPicturePixels.height })
        + ",\"backgroundFiles\":" + backgroundFilesJson() + ",\"buttonPicture\":"
        + numbers({ kButtonPicturePixels.width, kButtonPicturePixels.height })
        + ",\"buttonFrame\":" + std::to_string(kPictureButtonFramePixels)
        + ",\"hint\":{\"maximumWidth\":" + std::to_string(kHintMaximumWidthPixels)
        + ",\"gap\":" + std::to_string(kHintGapPixels) + "},\"guide\":{\"colour\":"
        + numbers({ kGuideColour.red, kGuideColour.green, kGuideColour.blue }) + ",\"dash\":"
        + std::to_string(kGuideDashPixels) + ",\"gap\":" + std::to_string(kGuideGapPixels)
        + ",\"centreMark\":" + std::to_string(kCentreMarkPixels) + "},\"controls\":[";
    for (const Control& control : controls)
        out += (&control == controls.data() ? "" : ",") + controlJson(control);
    return out + "]" + std::string(members) + "}";
}

} // namespace rotasi
