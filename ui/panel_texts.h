#pragma once

#include <QString>

class QWidget;

namespace rotasi {

// The texts the window writes on its controls besides the designed captions: placeholders,
// tooltips, accessible names and descriptions, in the user's language. Each is looked up
// by the control's object name and its role ("placeholder", "tooltip", "name",
// "description"), which together are its disambiguation in the "Panel" context.

// The translated text of one control's role; empty when the control has none.
QString panelText(const QString& control, const QString& role);

// Writes every such text onto the window ("Rotasi") and its controls.
void describePanel(QWidget& window);

} // namespace rotasi
