#pragma once

#include "panel_view.h"

#include <array>

namespace rotasi {

// A control panel held as plain values, for tests and tools that run handlers without a window.
class PanelValues : public PanelView {
public:
    std::string text(Box box) const override;
    bool isSelected(Option option) const override;

    void setText(Box box, std::string text);
    // Selecting one option clears the other, as on the window.
    void select(Option option);
    // As select() when selected; otherwise clears this option alone, as a panel handed over
    // option by option does.
    void setSelected(Option option, bool selected);

private:
    std::array<std::string, kAllBoxCount> texts_;
    std::array<bool, kOptionCount> selected_ {};
};

} // namespace rotasi
