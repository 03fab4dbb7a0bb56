#pragma once

#include "control.h"
#include "runtime/sentences.h"

#include <span>
#include <string>
#include <string_view>

namespace rotasi {

// The window's design as JSON, for the page: {"twipsPerPixel", "client": [width, height],
// "background": [width, height], "backgroundPicture" and "buttonPicture": [width, height]
// of the stored pictures in pixels, "backgroundFiles": [{"pixelRatio", "size": [width,
// height] in device pixels, "decodeEighths" (see decodeEighths)}] for the page's background
// at each pixel ratio it offers, "buttonFrame" in pixels, "hint": {"maximumWidth", "gap"} of
// the note beside a box in pixels, "guide": {"colour", "dash", "gap", "centreMark"} of the
// second panel's guide (kGuideColour and the pixels beside it), "controls": [...]}, sizes in twips
// unless said. Each control is
// {"name", "kind" ("picture-button", "button", "text", "option" or "label"), "caption" if
// it has one, "place": [left, top, width, height], "back" and "fore" as [red, green, blue]
// where designed, and "command", "box" or "option", numbered as the core's enums; a
// command button's "reads" lists the boxes its handler reads}. `members`, if any, are
// further members written as they are (",\"name\":value" each).
std::string formJson(std::span<const Control> controls, std::string_view members = {});

// Sets of sentences as the page takes them: [{"name", "context", "keys": [...],
// "sources": [...]}]
// in the sets' order, each set's sentences in its own order.
std::string sentenceSetsJson(std::span<const SentenceSet> sets);

// The second panel as JSON, for the page to build when it is first opened: {"size":
// [width, height] in twips, "controls": [...] as formJson writes them, "texts": the set of
// its texts as sentenceSetsJson writes one}.
std::string morePanelJson();

// A text as a JSON string.
std::string jsonString(std::string_view text);

} // namespace rotasi
