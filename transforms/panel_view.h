#pragma once

#include <string>

namespace rotasi {

// The text boxes of the control panel, named as on the window.
enum class Box { trx, try_, sx, sy, txt_sudut, txt_shx, txt_shy };

// The box's object name on the window: "trx", "try", ..., "txt_shy".
const char* boxName(Box box) noexcept;

// The two option buttons of the reflection row: Option1 mirrors about the X axis,
// Option2 about the Y axis.
enum class Option { Option1, Option2 };

// What a handler may read of the control panel, at the moment it needs it.
class PanelView {
public:
    virtual ~PanelView() = default;
    virtual std::string text(Box box) const = 0;
    virtual bool isSelected(Option option) const = 0;
};

} // namespace rotasi
