#include "panel_view.h"

#include "form/design.h"

namespace rotasi {

const char* boxName(Box box) noexcept
{
    for (const Control& control : designControls()) {
        if (control.box == box) return control.name;
    }
    return "";
}

} // namespace rotasi
