#pragma once

namespace rotasi {

// Every position is in twips, 1/1440 inch; at 96 dots per inch a logical pixel is 15 twips.
inline constexpr int kTwipsPerPixel = 15;

} // namespace rotasi
