#pragma once

#include "control.h"

#include <span>
#include <string>

namespace rotasi {

// The window's design as JSON, for the page: {"twipsPerPixel", "client": [width, height],
// "background": [width, height], "backgroundPicture" and "buttonPicture": [width, height]
// of the stored pictures in pixels, "buttonFrame" in pixels, "hint": {"maximumWidth",
// "gap"} of the note beside a box in pixels, "controls": [...]}, sizes in twips unless
// said. Each control is
// {"name", "kind" ("picture-button", "button", "text", "option" or "label"), "caption" if
// it has one, "place": [left, top, width, height], "back" and "fore" as [red, green, blue]
// where designed, and "command", "box" or "option", numbered as the core's enums; a
// command button's "reads" lists the boxes its handler reads}.
std::string formJson(std::span<const Control> controls);

} // namespace rotasi
