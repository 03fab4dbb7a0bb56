#pragma once

#include "line.h"

#include <array>

namespace rotasi {

struct Point {
    float x = 0;
    float y = 0;
};

// Red axes Line1 (X) and Line2 (Y), and the green triangle Line3, Line4, Line5.
// Each vertex of the triangle is stored twice, as an endpoint of two edges.
class Scene {
public:
    using Triangle = std::array<Line, 3>;

    Scene();

    // Segments are numbered as on the window, 1 to 5.
    const Line& line(int number) const;

    // Where the axes cross: (Line2.X1, Line1.Y1). Nothing writes the axes.
    Point origin() const;

    // Cartesian coordinates of a window coordinate, in twips, y upward.
    float cartesianX(float x) const;
    float cartesianY(float y) const;

    Triangle triangle() const;
    void setTriangle(const Triangle& triangle);

    // Puts the triangle back on its start: the design endpoints until another start is set.
    // The axes stay.
    void reset();

    // Makes `triangle` the start that reset returns to, and puts the triangle there.
    void setStart(const Triangle& triangle);
    // The start reset returns to, and whether it is still the designed one.
    const Triangle& start() const { return start_; }
    bool hasDesignedStart() const;

private:
    std::array<Line, 5> lines_;
    Triangle start_;
};

} // namespace rotasi
