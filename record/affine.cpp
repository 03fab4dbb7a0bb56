#include "affine.h"

namespace rotasi {

Vector Affine::apply(Vector p) const
{
    return { a * p.x + b * p.y + e, c * p.x + d * p.y + f };
}

Affine Affine::then(const Affine& next) const
{
    const Vector moved = next.apply({ e, f });
    return { next.a * a + next.b * c, next.a * b + next.b * d, next.c * a + next.d * c,
        next.c * b + next.d * d, moved.x, moved.y };
}

} // namespace rotasi
