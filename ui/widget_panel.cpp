#include "widget_panel.h"

#include <algorithm>

namespace rotasi {

WidgetPanel::WidgetPanel(std::array<const QLineEdit*, kBoxCount> boxes,
    std::array<const QRadioButton*, kOptionCount> options)
    : options_(options)
{
    std::copy(boxes.begin(), boxes.end(), boxes_.begin());
}

void WidgetPanel::setMoreBoxes(std::array<const QLineEdit*, kMoreBoxCount> boxes)
{
    std::copy(boxes.begin(), boxes.end(), boxes_.begin() + kBoxCount);
}

std::string WidgetPanel::text(Box box) const
{
    const QLineEdit* edit = boxes_[static_cast<std::size_t>(box)];
    return edit ? edit->text().toStdString() : std::string();
}

bool WidgetPanel::isSelected(Option option) const
{
    return options_[static_cast<std::size_t>(option)]->isChecked();
}

} // namespace rotasi
