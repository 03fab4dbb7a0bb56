#pragma once

#include "form/command.h"
#include "record/step.h"
#include "record/step_record.h"

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

namespace rotasi {

// The limits of a link: a tolerance from 0 to 600 twips (half a grid square by default),
// corners an endpoint can hold (within the 32-bit float range), at most this many steps,
// and a link of at most this many characters.
inline constexpr double kDefaultTolerance = 60;
inline constexpr double kLargestTolerance = 600;
inline constexpr double kFarthestCorner = std::numeric_limits<float>::max();
inline constexpr std::size_t kMostSteps = 200;
inline constexpr std::size_t kLongestLink = 4096;

// A step as a link carries it: the command and the numbers as Val read them (and for
// Refleksi the option selected), enough to run the click again bit for bit.
struct TaskStep {
    Command command = Command::Reset;
    std::vector<double> numbers;
    std::optional<Option> axis;
};

// A teacher's task: the corners A, B, C to bring the triangle to, in Cartesian twips, how
// near each corner must come to its own, and the steps to replay when the task opens. A
// link of steps alone replays them, with nothing to reach.
// The corners A, B, C of a starting triangle as typed, in Cartesian twips: ax, ay, bx, by,
// cx, cy.
using StartNumbers = std::array<double, 6>;

struct Task {
    std::optional<Corners> target;
    // The triangle the steps start from, where it is not the designed one.
    std::optional<StartNumbers> start;
    // Who sends the steps, as they typed it; written last.
    std::optional<std::string> name;
    double tolerance = kDefaultTolerance;
    std::vector<TaskStep> steps;
};

// The step a record kept, as a link carries it.
TaskStep taskStepOf(const Step& step);

// The steps a link sends back so that they replay to the triangle as it stands: every step
// done, or where there are too many, those since the last resset; none when even those
// are over kMostSteps, or go back past the oldest step the record still keeps.
std::optional<std::vector<TaskStep>> stepsToSend(const StepRecord& record);

} // namespace rotasi
