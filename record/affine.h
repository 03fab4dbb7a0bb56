#pragma once

namespace rotasi {

// A point of the plane in Cartesian twips, y upward, unrounded.
struct Vector {
    double x = 0;
    double y = 0;
};

// A map of the plane in Cartesian twips: p' = M p + v, with the matrix M = [a b; c d] and
// the vector v = (e, f). The transformations all leave the origin where it is, so only a
// translation has a vector of its own; a composition gathers them.
struct Affine {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double e = 0;
    double f = 0;

    Vector apply(Vector p) const;
    // This map, then `next`: the matrix next.M · M and the vector next.M · v + next.v, as
    // a textbook composes M2 · M1.
    Affine then(const Affine& next) const;
};

} // namespace rotasi
