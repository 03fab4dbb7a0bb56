#pragma once

#include <QRect>

namespace rotasi {

// Design positions are in twips; at 96 dots per inch a logical pixel is 15 twips.
inline constexpr int kTwipsPerPixel = 15;

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return { left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
        height / kTwipsPerPixel };
}

} // namespace rotasi
