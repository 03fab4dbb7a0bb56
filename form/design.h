#pragma once

#include "control.h"
#include "scene/units.h"

#include <span>

namespace rotasi {

struct Size {
    int width = 0;
    int height = 0;
};

// The window's client area, in twips.
inline constexpr Size kClientSize { 11025, 6420 };
// Image1, the background picture stretched to the control (785 x 533 pixels): it reaches
// past the client area, so its right and bottom parts show only in an enlarged window.
inline constexpr Size kBackgroundSize { 11775, 7995 };
// The stored pictures' own sizes, in pixels: the background, and cmd_translasi's picture,
// which the button shows unscaled and clipped.
inline constexpr Size kBackgroundPicturePixels { 1600, 1200 };
inline constexpr Size kButtonPicturePixels { 335, 800 };
// The graphical button's frame, in pixels: it hides that much of its picture at each edge.
inline constexpr int kPictureButtonFramePixels = 2;
// The device pixel ratios the page's background files are made for: a screen with two
// device pixels to a CSS pixel takes the larger one.
inline constexpr int kPageBackgroundRatios[] = { 1, 2 };

// The scale a stored JPEG picture is decoded at before it is shrunk smoothly to the size it
// is shown at, in eighths of its stored size (libjpeg's scale_num over a scale_denom of 8):
// the fewest eighths at which it still covers the shown size both ways, and never more
// than eight, since enlarging inside the decoder is slower than the resample after it. The
// window and the page's build both decode this way, so both show the same pixels. An
// empty shown size means the stored size: eight.
int decodeEighths(Size stored, Size shown);

// The note beside a text box that says how its text was read, in pixels: at most as wide as
// a tooltip, room for a short sentence on two or three lines (wrapped where it is longer),
// and this far below its box, or above it where the client area ends.
inline constexpr int kHintMaximumWidthPixels = 260;
inline constexpr int kHintGapPixels = 2;

// The guide the last step of the second panel leaves on the drawing: its mirror line,
// dashed across the whole drawing, or its centre P as a small ring; in a blue that is
// neither the axes' red nor the triangle's green. Dash and gap, and the ring's radius, in
// pixels.
inline constexpr Rgb kGuideColour { 0, 64, 224 };
inline constexpr int kGuideDashPixels = 6;
inline constexpr int kGuideGapPixels = 4;
inline constexpr int kCentreMarkPixels = 4;

// The window's controls as designed, in tab order; the credit label, which takes no focus,
// last. The page and the window both build their controls from it.
std::span<const Control> designControls();

} // namespace rotasi
