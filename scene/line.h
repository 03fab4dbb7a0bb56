#pragma once

namespace rotasi {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// One drawn segment: endpoints in twips from the client area's top-left corner, y downward.
struct Line {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    Rgb borderColor;
    int borderWidth = 1; // pixels
};

} // namespace rotasi
