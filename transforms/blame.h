#pragma once

#include "panel_view.h"
#include "runtime/failure.h"
#include "runtime/val.h"

namespace rotasi {

// Which box a failure names. Every coordinate a transformation forms depends on the
// triangle and on the number of exactly one box (translation and scaling: x on trx or sx,
// y on try or sy; shear: x on txt_shx, y on txt_shy; rotation: all on txt_sudut). So a
// failure while reading that number, or while forming a coordinate from it, names that
// box: it is the one input the person can change. Reflection reads no box and names none.
template <typename Step> auto blamingBox(Box box, Step&& step) -> decltype(step())
{
    try {
        return step();
    } catch (const Failure& failure) {
        if (!failure.box().empty()) throw;
        throw failure.blaming(boxName(box));
    }
}

// The number in a box, read with Val; a number too large to read names the box.
inline double boxNumber(const PanelView& panel, Box box)
{
    return blamingBox(box, [&] { return Val(panel.text(box)); });
}

} // namespace rotasi
