#pragma once

#include "runtime/failure.h"
#include "task.h"
#include "transforms/panel_values.h"

#include <optional>

namespace rotasi {

class Scene;
class StepRecord;

// Where a replay stopped: the step (counted from 1), its command and why.
struct ReplayStop {
    std::size_t step;
    Command command;
    Failure failure;
};

// A panel holding a step's numbers in the boxes its command reads, as text that Val reads
// back to the very same numbers, and its option.
PanelValues panelOf(const TaskStep& step);

// Runs a link's steps on the scene, one click each, through the record, with the numbers
// put in the boxes as text that Val reads back to the very same numbers: the triangle
// comes out bit for bit as the clicks left it. A step that fails stops the replay there,
// as a click would, and the steps after it are not run.
std::optional<ReplayStop> replaySteps(
    const std::vector<TaskStep>& steps, StepRecord& record, Scene& scene);

} // namespace rotasi
