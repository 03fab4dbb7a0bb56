#pragma once

#include "form/command.h"
#include "transforms/panel_view.h"
#include "ui/widget_panel.h"

#include <array>

class QLineEdit;
class QRadioButton;

namespace rotasi {

class HintBubble;
class Session;
struct OpenedLink;

// The control panel's widgets as the window made them: the designed panel's text boxes and
// option buttons, the second panel's boxes once it is made, and the hint beside each box.
// The handlers read them through view(); a link writes into them, a student's replay
// afresh clears them, and a click's hints say how they were read.
class PanelControls {
public:
    PanelControls(
        std::array<QLineEdit*, kBoxCount> boxes, std::array<QRadioButton*, kOptionCount> options);

    // The second panel's boxes, in kMoreBoxNames' order, once it is made.
    void setMoreBoxes(const std::array<QLineEdit*, kMoreBoxCount>& boxes);
    const PanelView& view() const { return view_; }

    // Beside each box the command reads, how its text was read when the number stopped
    // early; any other hint goes.
    void showHints(Command command, const Session& session);
    // The boxes and the option a link gave; the others stay as they are.
    void fill(const OpenedLink& opened);
    // Every box empty, no option chosen and no hint, as in a new window.
    void clear();

private:
    std::array<QLineEdit*, kAllBoxCount> boxes_ {};
    std::array<QRadioButton*, kOptionCount> options_;
    std::array<HintBubble*, kAllBoxCount> hints_ {};
    WidgetPanel view_;
};

} // namespace rotasi
