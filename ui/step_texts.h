#pragma once

#include "record/step_text.h"

#include <QString>
#include <array>
#include <string>

namespace rotasi {

// The record's texts in the user's language: the patterns the core fills in (StepPatterns)
// and the log's own words. Made when the language is known; the same texts as the page's.
class StepTexts {
public:
    StepTexts();

    const StepPatterns& patterns() const { return patterns_; }

    static QString title();
    // The column headers: step, operation, matrix, A', B', C'.
    static QStringList headers();
    static QString undo();
    static QString redo();

private:
    std::array<std::string, kStepPatternCount> texts_;
    StepPatterns patterns_;
};

} // namespace rotasi
