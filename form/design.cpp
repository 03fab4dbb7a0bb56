#include "design.h"

#include <algorithm>
#include <cstdint>

namespace rotasi {

namespace {

constexpr Rgb kGrey { 224, 224, 224 };

constexpr Control control(
    const char* name, ControlKind kind, const char* caption, Place place, std::optional<Rgb> back)
{
    Control made;
    made.name = name;
    made.kind = kind;
    made.caption = caption;
    made.place = place;
    made.back = back;
    return made;
}

constexpr Control button(const char* name, const char* caption, Place place, Command command,
    std::optional<Rgb> back = {})
{
    Control made = control(name, ControlKind::Button, caption, place, back);
    made.command = command;
    return made;
}

// A text box and an option button are named after their enum, so each name is written once.
constexpr Control textBox(Box box, Place place, Rgb back)
{
    Control made = control(boxName(box), ControlKind::Text, "", place, back);
    made.box = box;
    return made;
}

constexpr Control optionButton(Option option, const char* caption, Place place)
{
    Control made = control(optionName(option), ControlKind::Option, caption, place, kGrey);
    made.option = option;
    return made;
}

constexpr Control pictureButton(Control made)
{
    made.kind = ControlKind::PictureButton;
    return made;
}

// An opaque black box with blue text; its credit line is translated with the panel's texts.
constexpr Control creditLabel(const char* name, Place place)
{
    Control made = control(name, ControlKind::Label, "", place, Rgb { 0, 0, 0 });
    made.fore = Rgb { 0, 0, 255 };
    return made;
}

constexpr Control kControls[] = {
    pictureButton(button("cmd_translasi", "Translasi", { 9840, 240, 975, 375 }, Command::Translasi,
        Rgb { 128, 255, 255 })),
    textBox(Box::trx, { 8280, 240, 615, 375 }, Rgb { 192, 192, 192 }),
    textBox(Box::try_, { 9120, 240, 615, 375 }, kGrey),
    button("cmd_reset", "resset", { 9720, 3600, 1095, 375 }, Command::Reset),
    // The red is stored with the design, but a standard push button is drawn in the
    // default button colours, so it does not show.
    button("cmd_skala", "Skala", { 9840, 840, 975, 375 }, Command::Skala, Rgb { 255, 0, 0 }),
    textBox(Box::sx, { 8280, 840, 615, 375 }, kGrey),
    textBox(Box::sy, { 9120, 840, 615, 375 }, kGrey),
    button("cmd_refleksi", "Refleksi", { 9840, 1320, 975, 375 }, Command::Refleksi),
    optionButton(Option::Option1, "X", { 8280, 1320, 495, 375 }),
    optionButton(Option::Option2, "Y", { 9120, 1320, 495, 375 }),
    button("cmd_rotasi", "Rotasi", { 9840, 1800, 975, 375 }, Command::Rotasi),
    textBox(Box::txt_sudut, { 9120, 1800, 615, 375 }, kGrey),
    button("cmd_shear", "shear", { 9840, 2400, 975, 375 }, Command::Shear),
    textBox(Box::txt_shx, { 8280, 2400, 615, 375 }, kGrey),
    textBox(Box::txt_shy, { 9120, 2400, 615, 375 }, kGrey),
    creditLabel("Label1", { 9480, 5880, 1455, 255 }),
};

} // namespace

std::span<const Control> designControls()
{
    return kControls;
}

int decodeEighths(Size stored, Size shown)
{
    if (shown.width <= 0 || shown.height <= 0 || stored.width <= 0 || stored.height <= 0) return 8;
    // In whole numbers, so that a shown size of exactly some eighths gives those eighths.
    const auto eighthsToCover = [](std::int64_t storedLength, std::int64_t shownLength) {
        return (8 * shownLength + storedLength - 1) / storedLength;
    };
    return int(std::min<std::int64_t>(8,
        std::max(eighthsToCover(stored.width, shown.width),
            eighthsToCover(stored.height, shown.height))));
}

} // namespace rotasi
