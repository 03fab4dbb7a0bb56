#pragma once

#include <QString>
#include <string_view>

namespace rotasi {

// The second panel's texts in the user's language, from the core's own table
// (kMorePanelTexts): its title by the key "title", a control's caption (a button's text, a
// box's placeholder) by the control's name; empty for any other key. Looked up without
// making the panel, so that a failure from a link's step can name its button and box.
QString moreText(std::string_view key);

} // namespace rotasi
