#include "task.h"

namespace rotasi {

TaskStep taskStepOf(const Step& step)
{
    return { step.command, step.numbers, step.axis };
}

std::optional<std::vector<TaskStep>> stepsToSend(const StepRecord& record)
{
    std::size_t first = 0;
    if (record.size() > kMostSteps || record.firstNumber() > 1) {
        first = record.size();
        while (first > 0 && record.step(first - 1).command != Command::Reset)
            --first;
        // No resset among the steps kept, and earlier ones dropped: the start is lost.
        if (first == 0 && record.firstNumber() > 1) return std::nullopt;
    }
    if (record.size() - first > kMostSteps) return std::nullopt;
    std::vector<TaskStep> steps;
    for (std::size_t index = first; index < record.size(); ++index)
        steps.push_back(taskStepOf(record.step(index)));
    return steps;
}

} // namespace rotasi
