#pragma once

#include "runtime/sentences.h"
#include "task.h"
#include "transforms/panel_view.h"

#include <array>
#include <string>
#include <string_view>

namespace rotasi {

// What could not be read of a link's task; the task is then left out, and the rest of the
// link still fills the boxes.
enum class LinkProblem {
    None,
    TooLong, // over kLongestLink characters
    Target, // target= is not six numbers
    TargetRange, // a corner is beyond kFarthestCorner
    Tolerance, // toleransi= is not a number from 0 to kLargestTolerance
    StepUnknown, // a step names no command this program has
    StepNumbers, // a step's numbers are malformed or too many or too few
    TooManySteps, // over kMostSteps steps
    Start, // awal= is not six numbers
    StartRange, // a corner of awal= is too far away to draw
};

// The longest text a link may put in a box: far more than any number a student types
// (-1.7976931348623157e308 is 23 characters), far less than a hostile address holds.
inline constexpr std::size_t kLongestBoxText = 64;

// The task's sentences (kTaskSentences has their English sources): the task itself; why a
// link's task was left out, one for each LinkProblem after None, in that order (%1 the
// step at fault, or the limit broken); and why the steps taken cannot be sent.
enum class TaskSentence {
    Task,
    RefusedTooLong,
    RefusedTarget,
    RefusedTargetRange,
    RefusedTolerance,
    RefusedStepUnknown,
    RefusedStepNumbers,
    RefusedTooMany,
    RefusedStart,
    RefusedStartRange,
    TooManyToSend,
    Count
};
extern const SentenceSet kTaskSentences;
using TaskPatterns = Sentences<TaskSentence>;
static_assert(
    static_cast<int>(TaskSentence::RefusedStartRange) == static_cast<int>(LinkProblem::StartRange));

// The sentence saying why a link's task was left out; the problem is not None.
TaskSentence refusalOf(LinkProblem problem);

// A link read: the texts it puts in the boxes and the option it selects, as a teacher's
// link always has, and the task it gives, if any.
struct Link {
    std::array<std::optional<std::string>, kBoxCount> boxes;
    std::optional<Option> option;
    std::optional<Task> task;
    // The starting triangle's corners, from awal=, when it gave six numbers in range.
    std::optional<StartNumbers> start;
    // The target as read, even where something after it left the task out.
    std::optional<Corners> target;
    // The student's name from nama=, as a box's text is read.
    std::optional<std::string> name;
    LinkProblem problem = LinkProblem::None;
    std::size_t problemStep = 0; // the step at fault, counted from 1
};

// Reads a link to the page, or its query alone ("?sudut=90", "sudut=90"):
//  - trx, try, sx, sy, sudut, shx, shy: a box's text (each box named without "txt_");
//    refleksi=x or refleksi=y: the option. A name given twice, a text of over
//    kLongestBoxText characters or one holding a control character is left out, as is a name
//    unknown.
//  - target=ax,ay,bx,by,cx,cy: the task's corners in Cartesian twips; toleransi=N;
//    langkah=translasi:2,1;rotasi:90;refleksi:x;skala:2,2;shear:0.5,0;resset (refleksi
//    alone for a click with no option), and the second panel's refleksi:y=x,
//    refleksi:y=-x, refleksi:x=H, refleksi:y=K, refleksi:titik=A,B, rotasi:THETA@A,B,
//    dilatasi:K or dilatasi:K@A,B, matriks:A,B,C,D or matriks:A,B,C,D,E,F, and balikan:
//    as matriks:. A target or a step makes a task: steps alone replay with nothing to
//    reach, a tolerance alone does nothing. A key given twice is left out, as above.
//  - nama=NAME: who sent the steps, read as a box's text is (at most kLongestBoxText
//    characters, no control character), only ever shown as text.
//  - awal=ax,ay,bx,by,cx,cy: the triangle to start from, in Cartesian twips. A start that
//    cannot be read leaves the task out too, since its steps were made from it.
// Everything is text or numbers: nothing in a link is ever markup or run as code.
Link readLink(std::string_view link);

// The query of a task, without "?": target=...[&awal=...][&toleransi=N][&langkah=...].
// The start is written only when there is one, the tolerance only when it is not the
// default, the steps only when there are any.
std::string taskQuery(const Task& task);

// A link's step as written in langkah=: "translasi:2,1", "refleksi:x", "resset".
std::string stepText(const TaskStep& step);

} // namespace rotasi
