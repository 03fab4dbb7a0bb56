#pragma once

#include "form/design.h"

#include <QRect>

namespace rotasi {

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return { left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
        height / kTwipsPerPixel };
}

constexpr QRect twipsRect(const Place& place)
{
    return twipsRect(place.left, place.top, place.width, place.height);
}

} // namespace rotasi
