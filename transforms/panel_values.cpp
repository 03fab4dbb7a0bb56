#include "panel_values.h"

namespace rotasi {

std::string PanelValues::text(Box box) const
{
    return texts_[static_cast<std::size_t>(box)];
}

bool PanelValues::isSelected(Option option) const
{
    return selected_[static_cast<std::size_t>(option)];
}

void PanelValues::setText(Box box, std::string text)
{
    texts_[static_cast<std::size_t>(box)] = std::move(text);
}

void PanelValues::select(Option option)
{
    selected_ = {};
    selected_[static_cast<std::size_t>(option)] = true;
}

void PanelValues::setSelected(Option option, bool selected)
{
    if (selected)
        select(option);
    else
        selected_[static_cast<std::size_t>(option)] = false;
}

} // namespace rotasi
