#pragma once

#include "control.h"
#include "design.h"
#include "runtime/sentences.h"

#include <span>

namespace rotasi {

// The second panel, "More transformations": the operations the curriculum asks for beyond
// the designed panel's, and a starting triangle of the student's own. It is no part of
// the designed window: the desktop opens it as a window of its own, the page as a section
// near the log, each only when asked.

// Its size in twips.
inline constexpr Size kMorePanelSize { 4500, 4980 };

// Its controls in tab order, placed in twips from its top-left corner. A control's caption
// is an English source (a text box's is its placeholder, a label's its text), translated
// under the context "More" by the control's name, which kMorePanelTexts lists.
std::span<const Control> morePanelControls();

// The panel's texts: its title ("title"), then each control's caption keyed by its name.
extern const SentenceSet kMorePanelTexts;

} // namespace rotasi
