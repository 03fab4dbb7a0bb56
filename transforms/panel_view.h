#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace rotasi {

// The text boxes: first the control panel's seven, named as on the window; then those of
// the second panel, "More transformations": the line x = h, the line y = k, the centre
// P(a, b), the angle about P, the dilation's factor, the matrix [a b; c d] with its
// vector (e, f), and the corners of a starting triangle.
enum class Box {
    trx,
    try_,
    sx,
    sy,
    txt_sudut,
    txt_shx,
    txt_shy,
    txt_h,
    txt_k,
    txt_pa,
    txt_pb,
    txt_sudut_p,
    txt_faktor,
    txt_ma,
    txt_mb,
    txt_mc,
    txt_md,
    txt_me,
    txt_mf,
    txt_ax,
    txt_ay,
    txt_bx,
    txt_by,
    txt_cx,
    txt_cy,
};
// The designed panel's boxes, and all of them.
inline constexpr std::size_t kBoxCount = 7;
inline constexpr std::size_t kMoreBoxCount = 18;
inline constexpr std::size_t kAllBoxCount = kBoxCount + kMoreBoxCount;

// Each box's object name, in the enum's order: the designed panel's, then the second's.
inline constexpr std::array<const char*, kBoxCount> kBoxNames { "trx", "try", "sx", "sy",
    "txt_sudut", "txt_shx", "txt_shy" };
inline constexpr std::array<const char*, kMoreBoxCount> kMoreBoxNames { "txt_h", "txt_k", "txt_pa",
    "txt_pb", "txt_sudut_p", "txt_faktor", "txt_ma", "txt_mb", "txt_mc", "txt_md", "txt_me",
    "txt_mf", "txt_ax", "txt_ay", "txt_bx", "txt_by", "txt_cx", "txt_cy" };
static_assert(static_cast<std::size_t>(Box::txt_cy) + 1 == kAllBoxCount);

constexpr bool isDesignedBox(Box box) noexcept
{
    return static_cast<std::size_t>(box) < kBoxCount;
}

constexpr const char* boxName(Box box) noexcept
{
    const auto index = static_cast<std::size_t>(box);
    return index < kBoxCount ? kBoxNames[index] : kMoreBoxNames[index - kBoxCount];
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
