#include "named_map.h"

#include "runtime/arithmetic.h"
#include "runtime/number_text.h"
#include "runtime/pattern.h"
#include "runtime/val.h"
#include "transforms/rotation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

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

// A name's numbers have the fewest decimals, from the four every number of the log has up
// to twelve, that keep it the map the steps make. Its amount, an angle or a factor, reads
// back as the steps compose it (amountDecimals). Its places, a centre or a translation's
// vector, are points of the drawing as every point of the log is: written so that the map
// moves every point of the drawing to within a thousandth of a twip of where the steps
// take it, a fifteen-thousandth of a pixel, below what an endpoint's float keeps there. So
// "T(200, 100)" and "D[P(2333.3333, 1028.3333), -2]" read as the log has always written
// them, while a factor of 1.0000200001 is not written 1, nor a turn by 0.00001° 0, which
// would name another transformation.
constexpr int kFewestDecimals = 4;
constexpr int kMostDecimals = 12;
constexpr double kSameOnDrawing = 1e-3;
constexpr double kReadBack = 1e-12;
// Farther than any point of the drawing from the origin, in twips.
constexpr double kDrawingReach = 1e4;

// Whether two maps take the corners of a square about the origin that holds the drawing,
// and so every point of it, to within kSameOnDrawing of each other.
bool sameOnDrawing(const Affine& m, const Affine& n)
{
    for (const double x : { -kDrawingReach, kDrawingReach }) {
        for (const double y : { -kDrawingReach, kDrawingReach }) {
            const Vector p = m.apply({ x, y });
            const Vector q = n.apply({ x, y });
            if (std::fabs(p.x - q.x) > kSameOnDrawing || std::fabs(p.y - q.y) > kSameOnDrawing)
                return false;
        }
    }
    return true;
}

// A number as a name writes it with `decimals`, and the value that text reads back as.
struct Written {
    std::string text;
    double value;
};

Written written(double value, int decimals)
{
    std::string text = decimalText(value, decimals);
    const double back = Val(text);
    return { std::move(text), back };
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

// A name's numbers as written, with the map they write; the name holds them in its order.
struct Candidate {
    Affine rebuilt;
    std::vector<std::string> numbers;
};

// The fewest decimals that write an amount (an angle, a factor) so that it reads back
// within a trillionth of itself (of 1 below 1): the map's entries are good to a few units in
// their 16th digit, so this keeps every digit of what the steps typed and compose, and
// none of the rounding; "1.0000200001" is not 1.00002. None where twelve do not.
std::optional<int> amountDecimals(double amount)
{
    const double allowed = kReadBack * std::max(1.0, std::fabs(amount));
    for (int decimals = kFewestDecimals; decimals <= kMostDecimals; ++decimals)
        if (std::fabs(written(amount, decimals).value - amount) <= allowed) return decimals;
    return std::nullopt;
}

// The name's numbers from `write(amountDecimals, placeDecimals)`: the amount, where the
// name has one, as amountDecimals gives it; the places (the centre, a translation's
// vector) with the fewest decimals that make the map on the drawing. None where even
// twelve do not.
template <typename Write>
std::optional<Candidate> fewestDecimals(
    const Affine& map, std::optional<double> amount, const Write& write)
{
    const std::optional<int> forAmount = amount ? amountDecimals(*amount) : kFewestDecimals;
    if (!forAmount) return std::nullopt;
    for (int decimals = kFewestDecimals; decimals <= kMostDecimals; ++decimals) {
        Candidate candidate = write(*forAmount, decimals);
        if (sameOnDrawing(map, candidate.rebuilt)) return candidate;
    }
    return std::nullopt;
}

// A centre as written: about O where it is the origin, else P(a, b) ahead of the amount.
std::string aboutCentre(
    const StepPatterns& patterns, StepSentence atO, StepSentence atP, const Candidate& candidate)
{
    const std::vector<std::string>& n = candidate.numbers;
    if (n.size() == 1) return filledPattern(patterns[atO], { n[0] });
    return filledPattern(patterns[atP], { n[0], n[1], n[2] });
}

std::optional<std::string> translationName(const StepPatterns& patterns, const Affine& map)
{
    const auto named = fewestDecimals(map, std::nullopt, [&](int, int decimals) {
        const Written e = written(map.e, decimals);
        const Written f = written(map.f, decimals);
        return Candidate { { 1, 0, 0, 1, e.value, f.value }, { e.text, f.text } };
    });
    if (!named) return std::nullopt;
    return filledPattern(
        patterns[StepSentence::Translation], { named->numbers[0], named->numbers[1] });
}

std::optional<std::string> rotationName(const StepPatterns& patterns, const Affine& map)
{
    const Turn turned { map.a, map.c };
    const Vector centre = turnCentre(turned, { map.e, map.f });
    const double degrees = std::atan2(map.c, map.a) * 180 / std::numbers::pi;
    const auto named = fewestDecimals(map, degrees, [&](int amountDecimals, int centreDecimals) {
        Written angle = written(degrees, amountDecimals);
        // A half-turn's sine may come out a hair below zero: it is +180, not -180.
        if (angle.value == -180) angle = written(180, amountDecimals);
        // Turned by the angle as written, the way every rotation turns, about the centre
        // as written: p' = R p + (I - R) P.
        const Turn turn = turnOfDegrees(angle.value);
        const double u = versine(turn);
        const double s = turn.sine;
        if (atOrigin(centre))
            return Candidate { { turn.cosine, -s, s, turn.cosine, 0, 0 }, { angle.text } };
        const Written x = written(centre.x, centreDecimals);
        const Written y = written(centre.y, centreDecimals);
        return Candidate { { turn.cosine, -s, s, turn.cosine, u * x.value + s * y.value,
                               u * y.value - s * x.value },
            { x.text, y.text, angle.text } };
    });
    if (!named) return std::nullopt;
    return aboutCentre(patterns, StepSentence::Rotation, StepSentence::RotationAbout, *named);
}

std::optional<std::string> dilationName(const StepPatterns& patterns, const Affine& map)
{
    const Vector centre = fixedPoint(map);
    const auto named = fewestDecimals(map, map.a, [&](int amountDecimals, int centreDecimals) {
        const Written factor = written(map.a, amountDecimals);
        const double k = factor.value;
        if (atOrigin(centre)) return Candidate { { k, 0, 0, k, 0, 0 }, { factor.text } };
        const Written x = written(centre.x, centreDecimals);
        const Written y = written(centre.y, centreDecimals);
        return Candidate { { k, 0, 0, k, (1 - k) * x.value, (1 - k) * y.value },
            { x.text, y.text, factor.text } };
    });
    if (!named) return std::nullopt;
    return aboutCentre(patterns, StepSentence::Dilation, StepSentence::DilationAbout, *named);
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
