#pragma once

#include "task.h"

#include <array>
#include <string>
#include <string_view>

namespace rotasi {

// How the triangle stands against a task's target.
struct Verdict {
    enum class Kind {
        NotYet, // some corner is still farther than the tolerance from its own target corner
        Reached, // every corner within the tolerance of its own target corner
        Swapped, // every corner on a target corner, but not each on its own
    };
    Kind kind = Kind::NotYet;
    double farthest = 0; // twips from the farthest corner to its own target corner
    std::size_t steps = 0; // the steps taken
    // For Swapped: the target corner each corner stands on (0 for A', 1 for B', 2 for C').
    std::array<std::size_t, 3> on {};
};

// A corner counts as on its own target corner within the task's tolerance; a triangle on
// the outline with its corners swapped has not reached it. The task must have a target.
Verdict verdictOf(const Task& task, const Corners& corners, std::size_t steps);

// The verdict's sentences in the user's language:
//   notYet       "Not yet: the farthest corner is %1 twips from its place."
//   reachedOne   "Reached in 1 step."
//   reached      "Reached in %1 steps."
//   swapped      "On the outline, but with the corners swapped: %1."
//   cornerOn     "%1 is on %2′" (%1 a corner, %2 the target corner it is on)
struct VerdictPatterns {
    std::string_view notYet;
    std::string_view reachedOne;
    std::string_view reached;
    std::string_view swapped;
    std::string_view cornerOn;
};
inline constexpr std::size_t kVerdictPatternCount = 5;

std::string verdictText(const VerdictPatterns& patterns, const Verdict& verdict);

} // namespace rotasi
