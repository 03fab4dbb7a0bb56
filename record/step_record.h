#pragma once

#include "step.h"

#include <cstddef>
#include <deque>

namespace rotasi {

class PanelView;

// Every click that went through, with a way back. A click runs here instead of straight on
// the scene; the record keeps what it read, what it did and the triangle before and after.
// Undo puts the triangle back as it was before the last step, redo puts back the result
// recorded (the boxes may have changed since, so nothing is run again), and a new click
// after an undo drops the steps that could have been redone. The oldest steps drop off
// beyond kKeptSteps; the composition is a running product, so it stays right.
class StepRecord {
public:
    static constexpr std::size_t kKeptSteps = 1000;

    explicit StepRecord(const Scene& scene);

    // Runs a command button's handler on the scene as a click does and keeps a step for it.
    // A Failure goes on to the caller; the scene is then as it was and nothing is kept.
    const Step& run(Command command, Scene& scene, const PanelView& panel);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // Do nothing when there is nothing to undo or redo.
    void undo(Scene& scene);
    void redo(Scene& scene);

    // The steps done, oldest first; the ones that could be redone are not among them.
    std::size_t size() const { return done_; }
    const Step& step(std::size_t index) const { return steps_[index]; }
    // The number of the oldest step kept: 1 until older ones have dropped off.
    std::size_t firstNumber() const { return dropped_ + 1; }
    // The number of row `row` of the record as the log counts: the start is row 0, then
    // step(row - 1), whose number counts the steps dropped off before it.
    std::size_t numberOf(std::size_t row) const { return dropped_ + row; }
    // The steps taken since the start, those dropped off included, undone ones not.
    std::size_t stepsTaken() const { return numberOf(done_); }
    // The corners before the oldest step kept: at first, the start.
    const Corners& startCorners() const { return start_; }

    // The composition of the steps done since the start or the last resset.
    const Composition& composition() const;
    // The largest distance, in twips, between where the composition takes its base and
    // where the corners are drawn now: what rounding to whole twips (rotation, shear) and
    // to 32-bit endpoints has added up to.
    double drift(const Scene& scene) const;

private:
    std::deque<Step> steps_;
    std::size_t done_ = 0;
    std::size_t dropped_ = 0;
    Corners start_;
    Composition startComposition_;
};

} // namespace rotasi
