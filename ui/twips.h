#pragma once

#include "scene/line.h"

#include <QRect>

namespace rotasi {

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return { left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
        height / kTwipsPerPixel };
}

} // namespace rotasi
