// libFuzzer target: any text read as a link to the page (anyone can send one) gives box
// texts by today's rules, and a task within its limits or none; a task read writes back to
// a query that reads as the same task, and its steps replay without a crash, the two
// copies of every vertex together.

#include "form/command.h"
#include "record/step_record.h"
#include "scene/scene.h"
#include "scene_checks.h"
#include "task/link.h"
#include "task/replay.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition) std::abort();
}

bool wellFormedBoxText(const std::string& text)
{
    std::size_t characters = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        check(byte >= 0x20 && byte != 0x7F);
        characters += (byte & 0xC0) != 0x80;
    }
    return characters <= 64;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace rotasi;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Link link = readLink(text);
    for (const auto& box : link.boxes)
        if (box) check(wellFormedBoxText(*box));
    check(!link.task || link.problem == LinkProblem::None);
    if (link.start)
        for (const double number : *link.start)
            check(std::isfinite(number));
    if (!link.task) return 0;

    const Task& task = *link.task;
    check(task.steps.size() <= kMostSteps);
    check(task.tolerance >= 0 && task.tolerance <= kLargestTolerance);
    if (task.target)
        for (const Point& corner : *task.target)
            check(std::isfinite(corner.x) && std::isfinite(corner.y));
    const std::string query = taskQuery(task);
    const Link again = readLink("?" + query);
    check(again.task.has_value() && taskQuery(*again.task) == query);

    Scene scene;
    if (task.start) {
        TaskStep start { Command::Start, { task.start->begin(), task.start->end() }, std::nullopt };
        try {
            runCommand(Command::Start, scene, panelOf(start));
        } catch (const Failure&) {
            return 0;
        }
    }
    StepRecord record(scene);
    replaySteps(task.steps, record, scene);
    check(vertexCopiesTogether(scene));
    return 0;
}
