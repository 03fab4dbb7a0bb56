#include "task_texts.h"

#include "source_text.h"

namespace rotasi {

namespace {

// In VerdictPatterns' order.
constexpr SourceText kVerdict[] = {
    //: %1 is a distance in twips.
    QT_TRANSLATE_NOOP3(
        "Task", "Not yet: the farthest corner is %1 twips from its place.", "not yet"),
    QT_TRANSLATE_NOOP3("Task", "Reached in 1 step.", "reached in one"),
    //: %1 is the number of steps taken, 2 or more, or 0.
    QT_TRANSLATE_NOOP3("Task", "Reached in %1 steps.", "reached"),
    //: %1 lists which corner is on which, such as "A is on C′, C is on A′".
    QT_TRANSLATE_NOOP3("Task", "On the outline, but with the corners swapped: %1.", "swapped"),
    //: %1 is a corner of the triangle (A, B or C), %2 the corner of the outline it is on.
    QT_TRANSLATE_NOOP3("Task", "%1 is on %2′", "corner on"),
};
static_assert(std::size(kVerdict) == kVerdictPatternCount);

// In LinkProblem's order, None first.
constexpr SourceText kRefusals[] = {
    { "", "" },
    QT_TRANSLATE_NOOP3(
        "Task", "The task in this link was left out: the link is too long.", "refused, too long"),
    QT_TRANSLATE_NOOP3("Task", "The task in this link was left out: its target is not six numbers.",
        "refused, target"),
    QT_TRANSLATE_NOOP3("Task",
        "The task in this link was left out: a corner of its target is too far away.",
        "refused, target range"),
    QT_TRANSLATE_NOOP3("Task",
        "The task in this link was left out: its tolerance is not a number from 0 to 600.",
        "refused, tolerance"),
    //: %1 is the number of the step, counted from 1.
    QT_TRANSLATE_NOOP3("Task",
        "The task in this link was left out: step %1 is not an operation of this program.",
        "refused, step unknown"),
    //: %1 is the number of the step, counted from 1.
    QT_TRANSLATE_NOOP3("Task",
        "The task in this link was left out: the numbers of step %1 cannot be read.",
        "refused, step numbers"),
    QT_TRANSLATE_NOOP3("Task", "The task in this link was left out: it has more than 200 steps.",
        "refused, too many"),
};

// What the page says where the browser could not copy a link (the window's clipboard always
// takes it), and the name of the text that shows the link.
constexpr SourceText kPageTexts[] = {
    QT_TRANSLATE_NOOP3(
        "Task", "The link could not be copied: select it and copy it.", "copy by hand"),
    //: The name of the text showing a link that Make a task or Send steps made.
    QT_TRANSLATE_NOOP3("Task", "Link", "link"),
};

} // namespace

TaskTexts::TaskTexts()
{
    for (std::size_t i = 0; i < kVerdictPatternCount; ++i)
        texts_[i] = translated("Task", kVerdict[i]).toStdString();
    patterns_ = { texts_[0], texts_[1], texts_[2], texts_[3], texts_[4] };
}

QString TaskTexts::task()
{
    return QCoreApplication::translate(
        "Task", "Bring the green triangle onto the dashed outline.", "task");
}

QString TaskTexts::refusal(LinkProblem problem, std::size_t step)
{
    const auto index = static_cast<std::size_t>(problem);
    if (index == 0 || index >= std::size(kRefusals)) return {};
    QString text = translated("Task", kRefusals[index]);
    return text.contains(QLatin1String("%1")) ? text.arg(step) : text;
}

QString TaskTexts::makeTask()
{
    //: Makes a link whose target is the triangle as it stands now.
    return QCoreApplication::translate("Task", "Make a task", "make a task");
}

QString TaskTexts::sendSteps()
{
    //: Makes a link with the same target and the steps taken.
    return QCoreApplication::translate("Task", "Send steps", "send steps");
}

QString TaskTexts::copied()
{
    return QCoreApplication::translate("Task", "The link is copied.", "copied");
}

QString TaskTexts::copiedQuery()
{
    return QCoreApplication::translate(
        "Task", "The link's query is copied: put it after the page's address.", "copied query");
}

QString TaskTexts::tooManySteps()
{
    return QCoreApplication::translate("Task",
        "More than 200 steps since the last resset: a link cannot carry them.", "too many steps");
}

QString TaskTexts::link()
{
    return translated("Task", kPageTexts[1]);
}

} // namespace rotasi
