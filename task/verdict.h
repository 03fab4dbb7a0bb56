#pragma once

#include "runtime/sentences.h"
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

// The verdict's sentences (kVerdictSentences has their English sources): not yet, with the
// farthest corner's distance; reached in one step or in %1; on the outline with corners
// swapped (%1 lists them), and how one swapped corner is listed ("%1 is on %2′").
enum class VerdictSentence { NotYet, ReachedOne, Reached, Swapped, CornerOn, Count };
extern const SentenceSet kVerdictSentences;
using VerdictPatterns = Sentences<VerdictSentence>;

std::string verdictText(const VerdictPatterns& patterns, const Verdict& verdict);

} // namespace rotasi
