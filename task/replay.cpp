#include "replay.h"

#include "form/command.h"
#include "record/step_record.h"
#include "runtime/number_text.h"
#include "transforms/panel_values.h"

namespace rotasi {

PanelValues panelOf(const TaskStep& step)
{
    PanelValues panel;
    const auto boxes = commandBoxes(step.command);
    for (std::size_t i = 0; i < boxes.size() && i < step.numbers.size(); ++i)
        panel.setText(boxes[i], numberText(step.numbers[i]));
    if (step.axis) panel.select(*step.axis);
    return panel;
}

std::optional<ReplayStop> replaySteps(
    const std::vector<TaskStep>& steps, StepRecord& record, Scene& scene)
{
    for (std::size_t index = 0; index < steps.size(); ++index) {
        try {
            record.run(steps[index].command, scene, panelOf(steps[index]));
        } catch (const Failure& failure) {
            return ReplayStop { index + 1, steps[index].command, failure };
        }
    }
    return std::nullopt;
}

} // namespace rotasi
