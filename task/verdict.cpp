#include "verdict.h"

#include "runtime/arithmetic.h"
#include "runtime/number_text.h"
#include "runtime/pattern.h"
#include "runtime/sentence_mark.h"

#include <cmath>

namespace rotasi {

namespace {

double distance(const Point& from, const Point& to)
{
    return hypotenuse(double(from.x) - double(to.x), double(from.y) - double(to.y));
}

constexpr const char* kCornerNames[] = { "A", "B", "C" };

constexpr Sentence kVerdicts[] = {
    //: %1 is a distance in twips.
    QT_TRANSLATE_NOOP3(
        "Task", "Not yet: the farthest corner is %1 twips from its place.", "not yet"),
    QT_TRANSLATE_NOOP3("Task", "Reached in 1 step.", "reached in one"),
    //: %1 is the number of steps taken, 2 or more, or 0.
    QT_TRANSLATE_NOOP3("Task", "Reached in %1 steps.", "reached"),
    //: %1 lists which corner is on which, such as "A is on C′, C is on A′".
    QT_TRANSLATE_NOOP3("Task", "On the outline, but with the corners swapped: %1.", "swapped"),
    //: %1 is a corner of the triangle (A, B or C), %2 the corner of the outline it is on.
    QT_TRANSLATE_NOOP3("Task", "%1 is on %2′", "corner on"),
};
static_assert(std::size(kVerdicts) == VerdictPatterns::kCount);

} // namespace

const SentenceSet kVerdictSentences { "verdict", "Task", kVerdicts };

Verdict verdictOf(const Task& task, const Corners& corners, std::size_t steps)
{
    const Corners& target = *task.target;
    Verdict verdict;
    verdict.steps = steps;
    bool allOwn = true;
    for (std::size_t corner = 0; corner < 3; ++corner) {
        const double own = distance(corners[corner], target[corner]);
        // A corner at infinity or not a number is never on its place.
        verdict.farthest = std::isnan(own) ? INFINITY : std::max(verdict.farthest, own);
        allOwn = allOwn && own <= task.tolerance;
    }
    if (allOwn) {
        verdict.kind = Verdict::Kind::Reached;
        return verdict;
    }
    // On the outline with the corners swapped: each corner on some target corner, the
    // nearest one it is on, and no two on the same.
    std::array<bool, 3> taken {};
    for (std::size_t corner = 0; corner < 3; ++corner) {
        std::size_t nearest = 3;
        for (std::size_t place = 0; place < 3; ++place) {
            const double away = distance(corners[corner], target[place]);
            if (away <= task.tolerance
                && (nearest == 3 || away < distance(corners[corner], target[nearest])))
                nearest = place;
        }
        if (nearest == 3 || taken[nearest]) return verdict;
        taken[nearest] = true;
        verdict.on[corner] = nearest;
    }
    verdict.kind = Verdict::Kind::Swapped;
    return verdict;
}

std::string verdictText(const VerdictPatterns& patterns, const Verdict& verdict)
{
    switch (verdict.kind) {
    case Verdict::Kind::NotYet:
        return filledPattern(
            patterns[VerdictSentence::NotYet], { shortDecimalText(std::round(verdict.farthest)) });
    case Verdict::Kind::Reached:
        if (verdict.steps == 1) return std::string(patterns[VerdictSentence::ReachedOne]);
        return filledPattern(patterns[VerdictSentence::Reached], { std::to_string(verdict.steps) });
    case Verdict::Kind::Swapped: {
        std::string where;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            if (verdict.on[corner] == corner) continue;
            where += (where.empty() ? "" : ", ")
                + filledPattern(patterns[VerdictSentence::CornerOn],
                    { kCornerNames[corner], kCornerNames[verdict.on[corner]] });
        }
        return filledPattern(patterns[VerdictSentence::Swapped], { where });
    }
    }
    return {};
}

} // namespace rotasi
