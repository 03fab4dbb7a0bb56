#pragma once

class QWidget;

namespace rotasi {

struct Control;

// The widget of one designed control, made on the window at its designed place, named as
// the design names it, in the design's colours: a text box, a command button (the
// graphical one painted from its picture), an option button or the credit line. Controls
// keep their pointer moves to themselves: over a control no read-out runs.
QWidget* createControlWidget(const Control& control, QWidget& window);

} // namespace rotasi
