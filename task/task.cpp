#include "task.h"

namespace rotasi {

TaskStep taskStepOf(const Step& step)
{
    return { step.command, step.numbers, step.axis };
}

} // namespace rotasi
