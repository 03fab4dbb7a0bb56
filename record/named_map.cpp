#include "named_map.h"

#include "runtime/arithmetic.h"
#include "runtime/number_text.h"
#include "runtime/pattern.h"
#include "runtime/val.h"
#include "transforms/rotation.h"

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

bool sameMap(const Affine& m, const Affine& n)
{
    return same(m.a, n.a) && same(m.b, n.b) && same(m.c, n.c) && same(m.d, n.d)
        && samePlace(m.e, n.e) && samePlace(m.f, n.f);
}

// A map's entries are good to a few units in their 16th digit, so a number read back
// within a trillionth of its size (of 1, for a number below 1) keeps every digit that tells
// one transformation from another, and none of the rounding. Twelve decimals always do.
constexpr double kReadBack = 1e-12;
// What the steps' rounding leaves in the numbers they handle: some hundred units in the
// last place, a hundredth of a trillionth of their size.
constexpr double kStepsRounding = 1e-14;

// A number as a name writes it, to within `allowed`, and the value that text reads back as.
struct Written {
    std::string text;
    double value;
};

Written written(double value, double allowed)
{
    std::string text = decimalTextWithin(value, allowed);
    const double back = Val(text);
    return { std::move(text), back };
}

Written written(double value)
{
    return written(value, kReadBack * std::max(1.0, std::fabs(value)));
}

// 1 - cos θ. For a tiny θ the cosine is 1 less a few units in its last bits, and 1 minus
// it keeps only a couple of correct digits; sin²θ / (1 + cos θ) is the same number and
// keeps them all. Past a quarter-turn 1 - cos θ loses nothing itself.
double versine(const Turn& turn)
{
    if (turn.cosine > 0) return turn.sine * turn.sine / (1 + turn.cosine);
    return 1 - turn.cosine;
}

// The point a dilation (a map whose I - M is invertible) leaves where it is: (I - M) p = v.
// 1 - a and 1 - d lose nothing of the factor the map has.
Vector fixedPoint(const Affine& map)
{
    const double p = 1 - map.a;
    const double q = -map.b;
    const double r = -map.c;
    const double s = 1 - map.d;
    const double det = p * s - q * r;
    return { (map.e * s - q * map.f) / det, (p * map.f - r * map.e) / det };
}

// The point a turn by `turn` with the vector v leaves where it is: (I - R) p = v, where
// I - R = [u s; -s u] with u = 1 - cos θ, s = sin θ, and u² + s² is not 0.
Vector turnCentre(const Turn& turn, const Vector& v)
{
    const double u = versine(turn);
    const double s = turn.sine;
    const double det = u * u + s * s;
    return { (u * v.x - s * v.y) / det, (s * v.x + u * v.y) / det };
}

// A name's centre as written: O when it is the origin, P(a, b) otherwise.
struct WrittenCentre {
    bool atO;
    Written x;
    Written y;
};

// A map near the identity barely moves the plane, and the point it leaves where it is moves
// with the steps' rounding, magnified by one over how far the map is from the identity
// (`spread`: |1 - k| for a dilation, 2 sin(θ/2) for a turn). The centre is written to that
// and no finer, so that two dilations by 1.00001 about P(100, 0) are about P(100, 0), not
// P(99.9999999998, 0); away from the identity it is the trillionth of every number.
WrittenCentre writtenCentre(const Vector& centre, double spread)
{
    if (atOrigin(centre)) return { true, { "0", 0 }, { "0", 0 } };
    const double size = std::max({ 1.0, std::fabs(centre.x), std::fabs(centre.y) });
    const double allowed = std::max(kReadBack, kStepsRounding / spread) * size;
    return { false, written(centre.x, allowed), written(centre.y, allowed) };
}

// The name, if the numbers as written give back the map: where they do not, the name
// would be of another transformation, and it is better left unsaid.
std::optional<std::string> namedIfSame(const StepPatterns& patterns, const Affine& map,
    const Affine& rebuilt, StepSentence atO, StepSentence atP, const WrittenCentre& centre,
    const std::string& amount)
{
    if (!sameMap(map, rebuilt)) return std::nullopt;
    if (centre.atO) return filledPattern(patterns[atO], { amount });
    return filledPattern(patterns[atP], { centre.x.text, centre.y.text, amount });
}

std::optional<std::string> translationName(const StepPatterns& patterns, const Affine& map)
{
    const Written e = written(map.e);
    const Written f = written(map.f);
    if (!sameMap(map, { 1, 0, 0, 1, e.value, f.value })) return std::nullopt;
    return filledPattern(patterns[StepSentence::Translation], { e.text, f.text });
}

std::optional<std::string> rotationName(const StepPatterns& patterns, const Affine& map)
{
    Written degrees = written(std::atan2(map.c, map.a) * 180 / std::numbers::pi);
    // A half-turn's sine may come out a hair below zero: it is +180, not -180.
    if (degrees.value == -180) degrees = written(180);
    const Turn turned { map.a, map.c };
    // |I - R| = 2 sin(θ/2), the root of u² + s².
    const double spread = hypotenuse(versine(turned), turned.sine);
    const WrittenCentre centre = writtenCentre(turnCentre(turned, { map.e, map.f }), spread);
    // Turned by the angle as written, the way every rotation turns, about the centre as
    // written: p' = R p + (I - R) P.
    const Turn turn = turnOfDegrees(degrees.value);
    const double u = versine(turn);
    const double s = turn.sine;
    const Affine rebuilt { turn.cosine, -s, s, turn.cosine, u * centre.x.value + s * centre.y.value,
        u * centre.y.value - s * centre.x.value };
    return namedIfSame(patterns, map, rebuilt, StepSentence::Rotation, StepSentence::RotationAbout,
        centre, degrees.text);
}

std::optional<std::string> dilationName(const StepPatterns& patterns, const Affine& map)
{
    const Written factor = written(map.a);
    const WrittenCentre centre = writtenCentre(fixedPoint(map), std::fabs(1 - map.a));
    const double k = factor.value;
    const Affine rebuilt { k, 0, 0, k, (1 - k) * centre.x.value, (1 - k) * centre.y.value };
    return namedIfSame(patterns, map, rebuilt, StepSentence::Dilation, StepSentence::DilationAbout,
        centre, factor.text);
}

} // namespace

std::optional<std::string> namedMapText(const StepPatterns& patterns, const Affine& map)
{
    const bool noShear = same(map.b, 0) && same(map.c, 0);
    if (noShear && same(map.a, 1) && same(map.d, 1)) {
        if (samePlace(map.e, 0) && samePlace(map.f, 0)) return std::nullopt;
        return translationName(patterns, map);
    }
    const bool turns
        = same(map.a, map.d) && same(map.b, -map.c) && same(map.a * map.a + map.c * map.c, 1);
    if (turns) return rotationName(patterns, map);
    if (noShear && same(map.a, map.d)) return dilationName(patterns, map);
    return std::nullopt;
}

} // namespace rotasi
