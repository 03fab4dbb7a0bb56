#pragma once

#include "transforms/panel_view.h"

#include <QLineEdit>
#include <QRadioButton>
#include <array>

namespace rotasi {

// The control panel as the handlers see it: the text boxes and option buttons of the
// window, and those of the second panel once it is made, read at the moment a handler asks.
class WidgetPanel : public PanelView {
public:
    WidgetPanel(std::array<const QLineEdit*, kBoxCount> boxes,
        std::array<const QRadioButton*, kOptionCount> options);

    // The second panel's boxes, in kMoreBoxNames' order. Until it is made they read as
    // empty: no command of the designed panel reads them.
    void setMoreBoxes(std::array<const QLineEdit*, kMoreBoxCount> boxes);

    std::string text(Box box) const override;
    bool isSelected(Option option) const override;

private:
    std::array<const QLineEdit*, kAllBoxCount> boxes_ {};
    std::array<const QRadioButton*, kOptionCount> options_;
};

} // namespace rotasi
