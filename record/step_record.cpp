#include "step_record.h"

#include "runtime/arithmetic.h"
#include "runtime/val.h"
#include "scene/caption.h"
#include "transforms/matrix_map.h"
#include "transforms/panel_view.h"
#include "transforms/rotation.h"
#include "transforms/scaling.h"
#include "transforms/shear.h"
#include "transforms/translation.h"
#include "transforms/turn_about.h"

#include <algorithm>
#include <cmath>

namespace rotasi {

namespace {

Corners cornersOf(const Scene& scene)
{
    return triangleVertices(scene);
}

// The numbers of the boxes a command reads, in their order, as Val read them.
std::vector<double> boxNumbers(Command command, const PanelView& panel)
{
    std::vector<double> numbers;
    for (const Box box : commandBoxes(command))
        numbers.push_back(Val(panel.text(box)));
    return numbers;
}

// The maps of the second panel's operations, from the numbers they read (n).
Affine secondPanelMap(Command command, const std::vector<double>& n, const PanelView& panel)
{
    switch (command) {
    case Command::MirrorYX:
        return { 0, 1, 1, 0, 0, 0 };
    case Command::MirrorYMinusX:
        return { 0, -1, -1, 0, 0, 0 };
    case Command::MirrorX:
        return { -1, 0, 0, 1, 2 * n[0], 0 };
    case Command::MirrorY:
        return { 1, 0, 0, -1, 0, 2 * n[0] };
    case Command::MirrorPoint:
        return { -1, 0, 0, -1, 2 * n[0], 2 * n[1] };
    case Command::RotateAbout: {
        // p' = P + R (p - P): the vector is P - R P.
        const Turn t = turnAboutTurn(panel);
        const double a = n[1];
        const double b = n[2];
        return { t.cosine, -t.sine, t.sine, t.cosine, a - (a * t.cosine - b * t.sine),
            b - (a * t.sine + b * t.cosine) };
    }
    case Command::Dilate: {
        const double k = n[0];
        return { k, 0, 0, k, n[1] - k * n[1], n[2] - k * n[2] };
    }
    case Command::Matrix:
        return { n[0], n[1], n[2], n[3], n[4], n[5] };
    case Command::Inverse: {
        const double det = n[0] * n[3] - n[1] * n[2];
        const Affine inverse { n[3] / det, -n[1] / det, -n[2] / det, n[0] / det, 0, 0 };
        const Vector back = inverse.apply({ n[4], n[5] });
        return { inverse.a, inverse.b, inverse.c, inverse.d, -back.x, -back.y };
    }
    default:
        return {};
    }
}

// What the click read and the map it applied, from the numbers it used: the same
// functions the handlers work them out with, so the record never disagrees with the
// drawing. The click has gone through, so none of them fails.
void describeClick(Step& step, const PanelView& panel)
{
    switch (step.command) {
    case Command::Translasi: {
        const Shift shift = translationShift(panel);
        step.numbers = { Val(panel.text(Box::trx)), Val(panel.text(Box::try_)) };
        step.map = { 1, 0, 0, 1, shift.right, -shift.down };
        break;
    }
    case Command::Skala: {
        const Factors factors = scaleFactors(panel);
        step.numbers = { factors.x, factors.y };
        step.map = { factors.x, 0, 0, factors.y, 0, 0 };
        break;
    }
    case Command::Refleksi: {
        const bool aboutX = panel.isSelected(Option::Option1);
        const bool aboutY = panel.isSelected(Option::Option2);
        if (aboutX) step.axis = Option::Option1;
        if (aboutY) step.axis = Option::Option2;
        step.map = { aboutY ? -1.0 : 1.0, 0, 0, aboutX ? -1.0 : 1.0, 0, 0 };
        break;
    }
    case Command::Rotasi: {
        const Turn turn = rotationTurn(panel);
        step.numbers = { Val(panel.text(Box::txt_sudut)) };
        step.map = { turn.cosine, -turn.sine, turn.sine, turn.cosine, 0, 0 };
        break;
    }
    case Command::Shear: {
        const Factors factors = shearFactors(panel);
        step.numbers = { factors.x, factors.y };
        step.map = { 1, factors.x, factors.y, 1, 0, 0 };
        break;
    }
    case Command::Reset:
    case Command::Start:
        break;
    default:
        step.numbers = boxNumbers(step.command, panel);
        step.map = secondPanelMap(step.command, step.numbers, panel);
        break;
    }
}

} // namespace

StepRecord::StepRecord(const Scene& scene)
    : start_(cornersOf(scene))
    , startComposition_ { Affine {}, start_, 0 }
{
}

const Step& StepRecord::run(Command command, Scene& scene, const PanelView& panel)
{
    Step step;
    step.command = command;
    step.before = scene.triangle();
    step.cornersBefore = cornersOf(scene);
    runCommand(command, scene, panel);
    step.after = scene.triangle();
    step.cornersAfter = cornersOf(scene);
    describeClick(step, panel);
    step.composition = command == Command::Reset
        ? Composition { Affine {}, step.cornersAfter, 0 }
        : Composition { composition().map.then(step.map), composition().base,
              composition().steps + 1 };

    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    steps_.push_back(std::move(step));
    ++done_;
    if (steps_.size() > kKeptSteps) {
        start_ = steps_.front().cornersAfter;
        startComposition_ = steps_.front().composition;
        steps_.pop_front();
        --done_;
        ++dropped_;
    }
    return steps_[done_ - 1];
}

void StepRecord::undo(Scene& scene)
{
    if (!canUndo()) return;
    --done_;
    scene.setTriangle(steps_[done_].before);
}

void StepRecord::redo(Scene& scene)
{
    if (!canRedo()) return;
    scene.setTriangle(steps_[done_].after);
    ++done_;
}

const Composition& StepRecord::composition() const
{
    return done_ == 0 ? startComposition_ : steps_[done_ - 1].composition;
}

double StepRecord::drift(const Scene& scene) const
{
    const Composition& now = composition();
    const Corners drawn = cornersOf(scene);
    double farthest = 0;
    for (std::size_t corner = 0; corner < drawn.size(); ++corner) {
        const Point& from = now.base[corner];
        const Vector mapped = now.map.apply({ from.x, from.y });
        farthest = std::max(
            farthest, hypotenuse(mapped.x - drawn[corner].x, mapped.y - drawn[corner].y));
    }
    return farthest;
}

} // namespace rotasi
