#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace rotasi {

// The text boxes of the control panel, named as on the window.
enum class Box { trx, try_, sx, sy, txt_sudut, txt_shx, txt_shy };
inline constexpr std::size_t kBoxCount = 7;

// Each box's object name on the window, in the enum's order.
inline constexpr std::array<const char*, kBoxCount> kBoxNames { "trx", "try", "sx", "sy",
    "txt_sudut", "txt_shx", "txt_shy" };

constexpr const char* boxName(Box box) noexcept
{
    return kBoxNames[static_cast<std::size_t>(box)];
}

// The two option buttons of the reflection row: Option1 mirrors about the X axis,
// Option2 about the Y axis.
enum class Option { Option1, Option2 };
inline constexpr std::size_t kOptionCount = 2;

inline constexpr std::array<const char*, kOptionCount> kOptionNames { "Option1", "Option2" };

constexpr const char* optionName(Option option) noexcept
{
    return kOptionNames[static_cast<std::size_t>(option)];
}

// Two factors of a row (Skala's, shear's), x first, as Val reads them from its boxes.
struct Factors {
    double x;
    double y;
};

// What a handler may read of the control panel, at the moment it needs it.
class PanelView {
public:
    virtual ~PanelView() = default;
    virtual std::string text(Box box) const = 0;
    virtual bool isSelected(Option option) const = 0;
};

} // namespace rotasi
