#pragma once

#include "command.h"
#include "scene/line.h"
#include "transforms/panel_view.h"

#include <optional>

namespace rotasi {

enum class ControlKind { PictureButton, Button, Text, Option, Label };

// A rectangle in twips from the client area's top-left corner.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// One control of the window as designed. A colour left out is the window system's standard
// colour for that kind of control. A control is at most one of a command button, a text box
// of the panel or an option button of the panel.
struct Control {
    const char* name = "";
    ControlKind kind = ControlKind::Button;
    const char* caption = ""; // none for the text boxes and the credit label
    Place place;
    std::optional<Rgb> back;
    std::optional<Rgb> fore;
    std::optional<Command> command;
    std::optional<Box> box;
    std::optional<Option> option;
};

} // namespace rotasi
