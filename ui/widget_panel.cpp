#include "widget_panel.h"

namespace rotasi {

WidgetPanel::WidgetPanel(std::array<const QLineEdit*, kBoxCount> boxes,
    std::array<const QRadioButton*, kOptionCount> options)
    : boxes_(boxes)
    , options_(options)
{
}

std::string WidgetPanel::text(Box box) const
{
    return boxes_[static_cast<std::size_t>(box)]->text().toStdString();
}

bool WidgetPanel::isSelected(Option option) const
{
    return options_[static_cast<std::size_t>(option)]->isChecked();
}

} // namespace rotasi
