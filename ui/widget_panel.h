#pragma once

#include "transforms/panel_view.h"

#include <QLineEdit>
#include <QRadioButton>
#include <array>

namespace rotasi {

// The control panel as the handlers see it: the text boxes and option buttons of the
// window, read at the moment a handler asks.
class WidgetPanel : public PanelView {
public:
    WidgetPanel(std::array<const QLineEdit*, kBoxCount> boxes,
        std::array<const QRadioButton*, kOptionCount> options);

    std::string text(Box box) const override;
    bool isSelected(Option option) const override;

private:
    std::array<const QLineEdit*, kBoxCount> boxes_;
    std::array<const QRadioButton*, kOptionCount> options_;
};

} // namespace rotasi
