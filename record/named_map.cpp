#include "named_map.h"

#include "runtime/number_text.h"
#include "runtime/pattern.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rotasi {

namespace {

// Entries of a matrix are near 1 in size: equal to a few units in their last bits.
bool same(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max({ 1.0, std::fabs(a), std::fabs(b) });
}

// A point in twips is where another is when they are a millionth of a twip apart.
bool samePlace(double a, double b)
{
    return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

bool atOrigin(const Vector& p)
{
    return samePlace(p.x, 0) && samePlace(p.y, 0);
}

// The point the map leaves where it is: (I - M) p = v, for a map whose I - M is
// invertible (a rotation other than the identity, or a dilation by k other than 1).
Vector fixedPoint(const Affine& map)
{
    const double p = 1 - map.a;
    const double q = -map.b;
    const double r = -map.c;
    const double s = 1 - map.d;
    const double det = p * s - q * r;
    return { (map.e * s - q * map.f) / det, (p * map.f - r * map.e) / det };
}

std::string about(const StepPatterns& patterns, StepSentence atO, StepSentence atP,
    const Vector& centre, const std::string& amount)
{
    if (atOrigin(centre)) return filledPattern(patterns[atO], { amount });
    return filledPattern(
        patterns[atP], { shortDecimalText(centre.x), shortDecimalText(centre.y), amount });
}

} // namespace

std::optional<std::string> namedMapText(const StepPatterns& patterns, const Affine& map)
{
    const bool noShear = same(map.b, 0) && same(map.c, 0);
    if (noShear && same(map.a, 1) && same(map.d, 1)) {
        if (samePlace(map.e, 0) && samePlace(map.f, 0)) return std::nullopt;
        return filledPattern(patterns[StepSentence::Translation],
            { shortDecimalText(map.e), shortDecimalText(map.f) });
    }
    const bool turns
        = same(map.a, map.d) && same(map.b, -map.c) && same(map.a * map.a + map.c * map.c, 1);
    if (turns) {
        double degrees = std::atan2(map.c, map.a) * 180 / std::numbers::pi;
        // A half-turn's sine may come out a hair below zero: it is +180, not -180.
        if (degrees < -179.99995) degrees += 360;
        return about(patterns, StepSentence::Rotation, StepSentence::RotationAbout, fixedPoint(map),
            shortDecimalText(degrees));
    }
    if (noShear && same(map.a, map.d))
        return about(patterns, StepSentence::Dilation, StepSentence::DilationAbout, fixedPoint(map),
            shortDecimalText(map.a));
    return std::nullopt;
}

} // namespace rotasi
