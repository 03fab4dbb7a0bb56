#pragma once

#include "task/link.h"
#include "task/verdict.h"

#include <QString>
#include <array>
#include <string>

namespace rotasi {

// A teacher's task in the user's language: the verdict's patterns the core fills in, the
// task in one sentence, why a link's task could not be read, and the log's link buttons.
// The same texts as the page's.
class TaskTexts {
public:
    TaskTexts();

    const VerdictPatterns& patterns() const { return patterns_; }

    static QString task();
    // One short sentence saying what of the link could not be read.
    static QString refusal(LinkProblem problem, std::size_t step);
    static QString makeTask();
    static QString sendSteps();
    static QString copied();
    static QString copiedQuery();
    static QString tooManySteps();
    // The name of the text that shows a link made.
    static QString link();

private:
    std::array<std::string, kVerdictPatternCount> texts_;
    VerdictPatterns patterns_;
};

} // namespace rotasi
